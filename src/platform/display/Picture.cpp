#include "platform/display/Picture.h"

#include <stdexcept>

#include <SDL_image.h>
#include <cairo.h>

#include "platform/core/Runtime.h"
#include "platform/display/DrawList.h"

namespace velmora {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::int64_t MAX_DECODED_PIXELS = 4096 * 4096;

/// 32 MB.
constexpr std::size_t MAX_UNPACKED_PIXELS = 8 << 20;

struct UnpackedPictures {
  std::vector<Weak<Picture>> pictures;
  std::uint64_t reads = 0;
};

struct DeclaredSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

std::int64_t bigEndian(std::string_view bytes, std::size_t start, std::size_t count) {
  std::int64_t value = 0;
  for (const char byte : bytes.substr(std::min(start, bytes.size()), count)) {
    value = value << 8 | static_cast<unsigned char>(byte);
  }
  return value;
}

/// Reads the header alone, so that a few bytes cannot make the decoder allocate gigabytes.
DeclaredSize declaredSize(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return {bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
  if (!bytes.starts_with("\xFF\xD8")) return {};
  for (std::size_t at = 2; at + 9 < bytes.size() && bytes[at] == '\xFF'; at += 2 + bigEndian(bytes, at + 2, 2)) {
    const auto marker = bigEndian(bytes, at + 1, 1);
    const bool startsFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startsFrame) return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
  }
  return {};
}

int checkedSide(int logical, int density) {
  if (density < 1 || logical > Picture::MAX_SIDE / density) throw std::length_error("The picture is too large");
  return std::max(logical, 0);
}

}  // namespace

Picture::Picture(int width, int height, int density)
    : _width(checkedSide(width, density)),
      _height(checkedSide(height, density)),
      _density(density),
      _revision(nextRevision()),
      pixels(static_cast<std::size_t>(_width) * _height * density * density) {}

Ref<Picture> Picture::decode(std::string_view bytes, int density) {
  auto picture = packed(std::string(bytes), density);
  if (!picture || !picture->unpack()) return nullptr;
  picture->packedBytes = std::string();
  return picture;
}

Ref<Picture> Picture::packed(std::string bytes, int density) {
  const auto [width, height] = declaredSize(bytes);
  if (density < 1 || std::min(width, height) < density || std::max(width, height) > MAX_SIDE ||
      width * height > MAX_DECODED_PIXELS) {
    return nullptr;
  }
  auto picture = make<Picture>(0, 0, density);
  picture->_width = static_cast<int>(width) / density;
  picture->_height = static_cast<int>(height) / density;
  picture->packedBytes = std::move(bytes);
  return picture;
}

// On failure the picture is left transparent.
bool Picture::unpack() const {
  const int storedWidth = _width * _density;
  const int storedHeight = _height * _density;
  pixels.assign(static_cast<std::size_t>(storedWidth) * storedHeight, 0);
  SdlSurface read(IMG_Load_RW(SDL_RWFromConstMem(packedBytes.data(), static_cast<int>(packedBytes.size())), 1),
                  &SDL_FreeSurface);
  // Only true-colour pixels can be converted straight into the picture.
  if (read && (read->format->palette != nullptr || SDL_HasColorKey(read.get()) == SDL_TRUE)) {
    read.reset(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  if (!read || read->w < storedWidth || read->h < storedHeight ||
      SDL_ConvertPixels(storedWidth, storedHeight, read->format->format, read->pixels, read->pitch,
                        SDL_PIXELFORMAT_ARGB8888, pixels.data(), storedWidth * 4) != 0) {
    return false;
  }
  for (std::uint32_t& pixel : pixels) {
    if (const std::uint32_t alpha = pixel >> 24; alpha != 0xFF) pixel = alpha == 0 ? 0 : premultiply(pixel);
  }
  return true;
}

std::span<const std::uint32_t> Picture::storedPixels() const {
  if (packedBytes.empty()) return pixels;
  auto& unpacked = service<UnpackedPictures>();
  lastRead = ++unpacked.reads;
  if (pixels.empty()) {
    unpack();
    unpacked.pictures.emplace_back(const_cast<Picture*>(this));
  }
  return pixels;
}

void Picture::trimUnpacked() {
  auto& pictures = service<UnpackedPictures>().pictures;
  std::erase_if(pictures,
                [](const Weak<Picture>& picture) { return picture == nullptr || picture->packedBytes.empty(); });
  std::size_t count = 0;
  for (const Weak<Picture>& picture : pictures) count += picture->pixels.size();
  if (count <= MAX_UNPACKED_PIXELS) return;
  std::ranges::sort(pictures, std::greater(), [](const Weak<Picture>& picture) { return picture->lastRead; });
  for (; count > MAX_UNPACKED_PIXELS; pictures.pop_back()) count -= std::exchange(pictures.back()->pixels, {}).size();
}

std::string Picture::encodePng() const {
  std::string bytes;
  const auto append = [](void* target, const unsigned char* data, unsigned length) {
    static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_write_to_png_stream(surfaceOf(*this).get(), append, &bytes);
  return bytes;
}

Argb Picture::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
  // Alpha is the highest byte, so this finds the most opaque of the stored pixels.
  const auto stored = storedPixels();
  std::uint32_t strongest = 0;
  for (int row = y * _density; row < (y + 1) * _density; ++row) {
    const auto first = stored.begin() + (row * _width + x) * _density;
    strongest = std::max(strongest, *std::max_element(first, first + _density));
  }
  return unpremultiply(strongest);
}

PixelRect Picture::visibleBounds() const {
  PixelRect bounds;
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      if (pixel(x, y) != 0) bounds = bounds.united({x, y, 1, 1});
    }
  }
  return bounds;
}

Ref<Picture> Picture::crop(const PixelRect& area) const {
  auto part = make<Picture>(area.width, area.height, _density);
  part->copyPixels(*this, area, part->rect());
  return part;
}

Ref<Picture> Picture::mirrored() const {
  auto mirror = copy();
  const std::ptrdiff_t rowLength = _width * _density;
  for (auto row = mirror->pixels.begin(); row != mirror->pixels.end(); row += rowLength)
    std::reverse(row, row + rowLength);
  return mirror;
}

void Picture::fill(Argb color) { std::ranges::fill(editStoredPixels(), premultiply(color)); }

void Picture::copyPixels(const Picture& source, const PixelRect& area, const PixelRect& target) {
  if (area.empty() || target.empty()) return;
  const bool stretches = area.width * source._density != target.width * _density ||
                         area.height * source._density != target.height * _density;
  // A stretched area is cut out first, so that its neighbours do not bleed into it.
  const Ref<Picture> cut =
      stretches || &source == this ? make<Picture>(area.width, area.height, source._density) : nullptr;
  if (cut) cut->copyPixels(source, area, cut->rect());
  const Point corner = cut ? Point() : area.topLeft() * source._density;

  editStoredPixels();
  const Surface from = surfaceOf(cut ? *cut : source);
  const Surface to = surfaceOf(*this);
  const Context context = contextOn(to);
  const double across = 1.0 * target.width * _density / (area.width * source._density);
  const double down = 1.0 * target.height * _density / (area.height * source._density);
  cairo_rectangle(context.get(), target.x * _density, target.y * _density, target.width * _density,
                  target.height * _density);
  transform(context.get(), {across, 0, 0, down, 1.0 * target.x * _density, 1.0 * target.y * _density});
  cairo_set_source_surface(context.get(), from.get(), -corner.x, -corner.y);
  if (stretches) cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
  cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
  cairo_fill(context.get());
}

void Picture::draw(const DisplayObject& object, const Matrix& matrix) {
  auto& cache = service<RasterCache>();
  const PixelRect stored{0, 0, _width * _density, _height * _density};
  DrawList list(cache);
  list.addContent(object, {.matrix = matrix.then(Matrix::scaling(_density, _density)), .clip = stored});
  editStoredPixels();
  list.paint(contextOn(surfaceOf(*this)).get(), stored);
  cache.trim();
}

std::span<std::uint32_t> Picture::editStoredPixels() {
  storedPixels();
  packedBytes = std::string();
  _revision = nextRevision();
  return pixels;
}

}  // namespace velmora
