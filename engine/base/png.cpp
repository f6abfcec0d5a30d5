#include "engine/base/png.h"

#include <png.h>

#include <cstring>

#include "engine/base/file.h"

namespace zr {
namespace {

// Pictures larger than this are refused rather than allocated: no picture of the game
// comes close, and a corrupt header must not ask for gigabytes.
constexpr uint64_t kMaxPixels = 8192ull * 8192ull;

uint32_t be32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// True when no chunk claims more bytes than the file has left. libpng allocates a
// text or profile chunk's whole claimed length (up to 2 GiB) before reading it, so
// a forged length in a file of a hundred bytes would cost that much memory.
bool chunksFitInFile(const uint8_t* data, size_t size) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (size < 8 || std::memcmp(data, kSignature, 8) != 0) return true;  // libpng says why
  size_t at = 8;
  while (size - at >= 12) {
    const uint32_t length = be32(data + at);
    if (length > size - at - 12) return false;
    if (std::memcmp(data + at + 4, "IEND", 4) == 0) break;
    at += 12 + static_cast<size_t>(length);
  }
  return true;
}

// Deflate packs at most 1032 bytes into one, so a file cannot hold more pixel data
// than about 1032 times its own size.
constexpr uint64_t kMaxDeflateRatio = 1032;

// The fewest pixel bytes the header (the IHDR chunk, first after the signature)
// promises: width x height x bits per pixel, filter bytes left out.
uint64_t promisedPixelBytes(const uint8_t* data, size_t size) {
  if (size < 26) return 0;
  const uint64_t depth = data[24], type = data[25];
  const uint64_t channels = type == 2 ? 3 : type == 4 ? 2 : type == 6 ? 4 : 1;
  return (uint64_t{be32(data + 16)} * be32(data + 20) * depth * channels + 7) / 8;
}

void premultiply(Image& img) {
  for (auto& p : img.pixels) {
    uint32_t a = alphaOf(p);
    if (a == 255) continue;
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    p = packArgb(a, mul(redOf(p)), mul(greenOf(p)), mul(blueOf(p)));
  }
}

struct WriteBuffer {
  std::vector<uint8_t>* out;
};

void writeToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* buf = static_cast<WriteBuffer*>(png_get_io_ptr(png));
  buf->out->insert(buf->out->end(), data, data + length);
}

void flushNothing(png_structp) {}

void onPngError(png_structp png, png_const_charp message) {
  auto* err = static_cast<std::string*>(png_get_error_ptr(png));
  if (err) *err = message;
  png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

}  // namespace

ImagePtr decodePng(const uint8_t* data, size_t size, std::string* error) {
  if (data && !chunksFitInFile(data, size)) {
    if (error) *error = "truncated picture: a chunk is longer than the rest of the file";
    return nullptr;
  }
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, data, size)) {
    if (error) *error = img.message;
    png_image_free(&img);
    return nullptr;
  }
  if (img.width == 0 || img.height == 0 ||
      static_cast<uint64_t>(img.width) * img.height > kMaxPixels) {
    if (error) *error = "picture too large";
    png_image_free(&img);
    return nullptr;
  }
  // A header promising more pixels than the file can hold is a truncated or forged
  // file: refuse it before allocating the picture (up to 256 MiB for a few bytes).
  if (promisedPixelBytes(data, size) > kMaxDeflateRatio * size + 1024) {
    if (error) *error = "truncated picture: the header promises more pixels than the file holds";
    png_image_free(&img);
    return nullptr;
  }
  // BGRA bytes in memory are one little-endian A8R8G8B8 word per pixel.
  img.format = PNG_FORMAT_BGRA;
  auto out = std::make_shared<Image>(static_cast<int>(img.width), static_cast<int>(img.height));
  if (!png_image_finish_read(&img, nullptr, out->pixels.data(), 0, nullptr)) {
    if (error) *error = img.message;
    png_image_free(&img);
    return nullptr;
  }
  premultiply(*out);
  return out;
}

ImagePtr loadPngFile(const std::string& path, std::string* error) {
  std::vector<uint8_t> bytes;
  if (!readFile(path, bytes, error)) return nullptr;
  return decodePng(bytes.data(), bytes.size(), error);
}

bool encodePng(const Image& image, bool withAlpha, std::vector<uint8_t>& out, std::string* error) {
  out.clear();
  if (image.width <= 0 || image.height <= 0) {
    if (error) *error = "empty picture";
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, error, onPngError, onPngWarning);
  if (!png) {
    if (error) *error = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  const int channels = withAlpha ? 4 : 3;
  std::vector<uint8_t> row(static_cast<size_t>(image.width) * channels);
  WriteBuffer buf{&out};
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    out.clear();
    return false;
  }
  png_set_write_fn(png, &buf, writeToVector, flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 8,
               withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 1);
  png_set_filter(png, 0, PNG_FILTER_SUB);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    uint8_t* o = row.data();
    for (int x = 0; x < image.width; ++x) {
      uint32_t p = image.at(x, y);
      uint32_t a = alphaOf(p), r = redOf(p), g = greenOf(p), b = blueOf(p);
      if (withAlpha) {
        if (a != 0 && a != 255) {
          r = std::min<uint32_t>(255, (r * 255 + a / 2) / a);
          g = std::min<uint32_t>(255, (g * 255 + a / 2) / a);
          b = std::min<uint32_t>(255, (b * 255 + a / 2) / a);
        }
        *o++ = static_cast<uint8_t>(r);
        *o++ = static_cast<uint8_t>(g);
        *o++ = static_cast<uint8_t>(b);
        *o++ = static_cast<uint8_t>(a);
      } else {
        // Without alpha the picture is what it shows over black: the premultiplied colour.
        *o++ = static_cast<uint8_t>(r);
        *o++ = static_cast<uint8_t>(g);
        *o++ = static_cast<uint8_t>(b);
      }
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace zr
