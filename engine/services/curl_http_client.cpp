/*
 * Hands requests from any thread to one worker, which performs them in turn and posts each result
 * to the main queue. The mutex guards the pending queue, the stop flag and the dropped jobs, while
 * the transfer itself runs unlocked. Shutdown sets the flag, interrupts the transfer, wakes and
 * joins the worker, and only then destroys the undelivered jobs.
 */
#include "engine/services/curl_http_client.h"

#include "engine/base/main_queue.h"
#include "engine/services/curl_transfer.h"

namespace zr {

CurlHttpClient::CurlHttpClient(CurlHttpOptions options)
    : options_(options), transfer_(std::make_unique<CurlTransfer>(options)) {
  // Started last, when the members that run() uses are ready.
  worker_ = std::thread([this] { run(); });
}

CurlHttpClient::~CurlHttpClient() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock, so the worker cannot check the flag and then sleep through the wake-up.
    stopping_ = true;
  }
  transfer_->interrupt();
  wake_.notify_all();
  worker_.join();
  // Whatever was not delivered dies here, on the thread that owns the client.
  queue_.clear();
  dropped_.clear();
}

void CurlHttpClient::send(HttpRequest request, HttpCallback onComplete) {
  std::unique_lock<std::mutex> lock(mutex_);
  // The running job has already left the queue, so it does not count towards the limit.
  if (queue_.size() < options_.maxPending) {
    queue_.push_back({std::move(request), std::move(onComplete)});
    lock.unlock();
    wake_.notify_one();
    return;
  }
  lock.unlock();
  HttpResponse refused;
  refused.request = std::move(request);
  refused.errorText = "too many HTTP requests pending";
  // A refusal is posted as well, so the callback does not run inside send().
  mainQueue().post([cb = std::move(onComplete), r = std::move(refused)] {
    if (cb) cb(r);
  });
}

bool CurlHttpClient::nextJob(Job& job) {
  std::unique_lock<std::mutex> lock(mutex_);
  wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
  if (stopping_) return false;
  job = std::move(queue_.front());
  queue_.pop_front();
  return true;
}

void CurlHttpClient::deliver(Job job, HttpResponse response) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) {
      // Kept for the destructor, so the callback is not destroyed on this worker thread.
      dropped_.push_back(std::move(job));
      return;
    }
  }
  mainQueue().post([cb = std::move(job.callback), r = std::move(response)] {
    if (cb) cb(r);
  });
}

void CurlHttpClient::run() {
  Job job;
  while (nextJob(job)) {
    HttpResponse response = transfer_->perform(job.request);
    deliver(std::move(job), std::move(response));
    job = Job();
  }
}

}  // namespace zr
