// PNG and picture-memory benchmarks.
//
// Run:
//   cmake --preset dev && cmake --build --preset dev --target bench_png
//   taskset -c 2 build/dev/bench/bench_png --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true      (one line)
// Goal: BM_SavePicture (encode with alpha and write a 768 x 1024 picture) <= 50 ms.
//
// Baselines in the same run: libpng's simplified API at its default settings (zlib
// level 6, adaptive filters) for encoding, and without premultiplying for decoding.
// The memory benchmark runs once and reports resident sizes as counters (MiB).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench_pictures.h"
#include "engine/base/png.h"
#include "engine/render/pixman_renderer.h"
#include "engine/render/screenshot.h"

namespace zr {
namespace {

// Straight (un-premultiplied) BGRA bytes, what libpng's simplified API takes.
std::vector<uint8_t> straightBgra(const Image& img) {
  std::vector<uint8_t> out(img.pixels.size() * 4);
  for (size_t n = 0; n < img.pixels.size(); ++n) {
    const uint32_t p = img.pixels[n], a = alphaOf(p);
    auto un = [a](uint32_t c) { return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a); };
    out[n * 4 + 0] = static_cast<uint8_t>(un(blueOf(p)));
    out[n * 4 + 1] = static_cast<uint8_t>(un(greenOf(p)));
    out[n * 4 + 2] = static_cast<uint8_t>(un(redOf(p)));
    out[n * 4 + 3] = static_cast<uint8_t>(a);
  }
  return out;
}

// libpng's simplified writer at its defaults: how a picture is saved without our
// settings (zlib level 1, SUB filter).
std::vector<uint8_t> encodeDefault(const Image& img) {
  const std::vector<uint8_t> bgra = straightBgra(img);
  png_image pi;
  std::memset(&pi, 0, sizeof pi);
  pi.version = PNG_IMAGE_VERSION;
  pi.width = img.width;
  pi.height = img.height;
  pi.format = PNG_FORMAT_BGRA;
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&pi, nullptr, &size, 0, bgra.data(), 0, nullptr);
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&pi, out.data(), &size, 0, bgra.data(), 0, nullptr)) out.clear();
  out.resize(size);
  return out;
}

std::vector<uint8_t> encodeOurs(const Image& img) {
  std::vector<uint8_t> out;
  std::string error;
  encodePng(img, true, out, &error);
  return out;
}

const Image& detailedScreen() {
  static const Image img = bench::detailedPicture(768, 1024, 11, true);
  return img;
}

void BM_EncodeFullScreen(benchmark::State& state) {
  const Image& img = detailedScreen();
  size_t bytes = 0;
  for (auto _ : state) bytes = encodeOurs(img).size();
  state.counters["KiB"] = bytes / 1024.0;
  state.SetLabel("zlib level 1, SUB filter");
}
BENCHMARK(BM_EncodeFullScreen)->Unit(benchmark::kMillisecond);

void BM_EncodeFullScreenLibpngDefault(benchmark::State& state) {
  const Image& img = detailedScreen();
  size_t bytes = 0;
  for (auto _ : state) bytes = encodeDefault(img).size();
  state.counters["KiB"] = bytes / 1024.0;
  state.SetLabel("baseline: libpng defaults");
}
BENCHMARK(BM_EncodeFullScreenLibpngDefault)->Unit(benchmark::kMillisecond);

// What saveToFile does: encode with alpha, write a temporary file, rename.
void BM_SavePicture(benchmark::State& state) {
  const Image& img = detailedScreen();
  const std::string path = "/tmp/zarimo-bench-" + std::to_string(::getpid()) + ".png";
  std::string error;
  for (auto _ : state) {
    if (!savePicture(img, path, true, &error)) return state.SkipWithError(error.c_str());
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_SavePicture)->Unit(benchmark::kMillisecond);

// Decoding: a full-screen picture saved by the game (level 1) and one as the asset
// tools write them (libpng defaults); the baseline decodes without premultiplying.
void BM_DecodeFullScreen(benchmark::State& state) {
  const std::vector<uint8_t> png =
      state.range(0) ? encodeDefault(detailedScreen()) : encodeOurs(detailedScreen());
  std::string error;
  for (auto _ : state) {
    ImagePtr img = decodePng(png.data(), png.size(), &error);
    if (!img) return state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(img->pixels.data());
  }
  state.SetLabel(state.range(0) ? "asset file (libpng defaults)" : "saved file (level 1)");
}
BENCHMARK(BM_DecodeFullScreen)->Arg(0)->Arg(1)->ArgName("asset")->Unit(benchmark::kMillisecond);

void BM_DecodeFullScreenLibpngOnly(benchmark::State& state) {
  const std::vector<uint8_t> png = encodeDefault(detailedScreen());
  std::vector<uint32_t> pixels(768 * 1024);
  for (auto _ : state) {
    png_image pi;
    std::memset(&pi, 0, sizeof pi);
    pi.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_memory(&pi, png.data(), png.size());
    pi.format = PNG_FORMAT_BGRA;
    png_image_finish_read(&pi, nullptr, pixels.data(), 0, nullptr);
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetLabel("baseline: libpng, no premultiply (asset file)");
}
BENCHMARK(BM_DecodeFullScreenLibpngOnly)->Unit(benchmark::kMillisecond);

// A scene's worth of pictures: full-screen backgrounds and layers, half-screen
// parts, mid-sized props and small icons (about 51 MiB decoded).
struct SceneSize {
  int count, width, height;
};
constexpr SceneSize kSceneSet[] = {{10, 768, 1024}, {20, 384, 512}, {30, 200, 200}, {40, 96, 96}};

const std::vector<std::vector<uint8_t>>& scenePngs() {
  static const std::vector<std::vector<uint8_t>> files = [] {
    std::vector<std::vector<uint8_t>> out;
    uint32_t seed = 100;
    for (const SceneSize& s : kSceneSet) {
      for (int i = 0; i < s.count; ++i)
        out.push_back(encodeDefault(bench::detailedPicture(s.width, s.height, seed++, true)));
    }
    return out;
  }();
  return files;
}

size_t decodedBytes() {
  size_t n = 0;
  for (const SceneSize& s : kSceneSet) n += size_t(s.count) * s.width * s.height * 4;
  return n;
}

void BM_DecodeSceneSet(benchmark::State& state) {
  const auto& files = scenePngs();
  std::string error;
  for (auto _ : state) {
    for (const auto& f : files) {
      ImagePtr img = decodePng(f.data(), f.size(), &error);
      benchmark::DoNotOptimize(img.get());
    }
  }
  state.counters["pictures"] = static_cast<double>(files.size());
}
BENCHMARK(BM_DecodeSceneSet)->Unit(benchmark::kMillisecond);

double residentMiB() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// Resident size with a scene's pictures decoded and held, and after letting them
// go (as the texture cache's removeAllTextures does), before and after malloc_trim.
void BM_MemorySceneSet(benchmark::State& state) {
  const auto& files = scenePngs();
  std::string error;
  for (auto _ : state) {
    const double before = residentMiB();
    std::vector<ImagePtr> held;
    for (const auto& f : files) held.push_back(decodePng(f.data(), f.size(), &error));
    const double loaded = residentMiB();
    held.clear();
    const double dropped = residentMiB();
    malloc_trim(0);
    const double trimmed = residentMiB();
    state.counters["rss_before_MiB"] = before;
    state.counters["rss_loaded_MiB"] = loaded;
    state.counters["rss_dropped_MiB"] = dropped;
    state.counters["rss_trimmed_MiB"] = trimmed;
    state.counters["pixels_MiB"] = decodedBytes() / (1024.0 * 1024.0);
  }
}
BENCHMARK(BM_MemorySceneSet)->Iterations(1)->Unit(benchmark::kMillisecond);

// The renderer keeps no per-sprite cache: drawing 200 turned, tinted strands for 100
// frames through one canvas should leave the resident size where it was.
void BM_MemoryRendererCache(benchmark::State& state) {
  const Image strand = bench::strandPicture(40, 200);
  Image frame(768, 1024);
  PixmanCanvas canvas(frame);
  std::vector<DrawItem> items(200);
  for (int i = 0; i < 200; ++i) {
    items[i].image = &strand;
    items[i].color = {200, 150, 100};
    items[i].transform =
        Affine::translation(100 + 3 * i, 200 + 2 * i) * Affine::rotation(0.03f * i);
  }
  canvas.drawBatch(items.data(), items.size());
  for (auto _ : state) {
    const double before = residentMiB();
    for (int f = 0; f < 100; ++f) {
      for (auto& it : items) it.transform = it.transform * Affine::rotation(0.01f);
      canvas.drawBatch(items.data(), items.size());
    }
    state.counters["cache_growth_MiB"] = residentMiB() - before;
  }
}
BENCHMARK(BM_MemoryRendererCache)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zr

BENCHMARK_MAIN();
