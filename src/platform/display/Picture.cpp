/*
 * Holds pictures as premultiplied pixels, decodes them from PNG or JPEG bytes, and lets them be
 * read, copied and drawn on. A packed picture knows only its size at first; `storedPixels` unpacks
 * it on first read, or takes what a background thread has made through `unpackSoon` or
 * `unpackAhead`. `UnpackedPictures` tracks such pixels, so that `dropUnpacked` can free them
 * against a budget and a later read can unpack them again. Changes to the pixels go through
 * `editStoredPixels`, which gives up the packed form. `endDrawing` or `trimUnpacked` marks the end
 * of each drawing, on which the dropping order rests.
 */
#include "platform/display/Picture.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <SDL_image.h>
#include <cairo.h>

#include "platform/core/Runtime.h"
#include "platform/display/DrawList.h"

namespace velmora {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::int64_t MAX_DECODED_PIXELS = 4096 * 4096;

// The shared account of packed pictures whose pixels are in memory or on their way. The references
// are weak, so being listed keeps no picture alive.
struct UnpackedPictures {
  static constexpr bool MADE_ON_FIRST_USE = true;
  struct Ahead {
    Weak<Picture> picture;
    // Kept here because the picture may be gone by the time this is taken off `aheadPixels`.
    std::size_t pixels;
  };
  std::vector<Weak<Picture>> pictures;
  /// Being unpacked on other threads, with the pixels that each will take.
  std::vector<Ahead> ahead;
  // The sum of `pixels` over `ahead`; an entry and its share must come and go together.
  std::size_t aheadPixels = 0;
  // A clock that moves on with each read of a packed picture; `lastRead` is a time on it.
  std::uint64_t reads = 0;
  /// The first read of the drawing under way.
  std::uint64_t drawingStart = 1;
};

/// A few threads that unpack pictures ahead of their first use. They touch nothing but what each task holds.
class UnpackingThreads {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  UnpackingThreads() {
    // The decoders' libraries are set up once, here, rather than by whichever thread comes first.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // Gives 1 to 4 threads, leaving a core free where there are several: 8 cores give 4, and an
    // unknown count, reported as 0, gives 1.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, 5U) - 1;
    for (unsigned index = 0; index < count; ++index) threads.emplace_back([this] { work(); });
  }
  UnpackingThreads(const UnpackingThreads&) = delete;
  UnpackingThreads& operator=(const UnpackingThreads&) = delete;
  ~UnpackingThreads() {
    {
      const std::scoped_lock lock(mutex);
      // Set under the lock, or a thread that has just found nothing to do could miss the wake-up
      // and `join` would hang. Tasks still queued are not run.
      stopping = true;
    }
    wake.notify_all();
    for (std::thread& thread : threads) thread.join();
  }

  void add(std::function<void()> task) {
    {
      const std::scoped_lock lock(mutex);
      tasks.push_back(std::move(task));
    }
    wake.notify_one();
  }

 private:
  void work() {
    for (std::unique_lock lock(mutex);;) {
      wake.wait(lock, [&] { return stopping || !tasks.empty(); });
      if (stopping) return;
      const std::function<void()> task = std::move(tasks.front());
      tasks.pop_front();
      // The lock is free while the task runs, so that others can add and fetch work meanwhile.
      lock.unlock();
      task();
      lock.lock();
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> tasks;
  bool stopping = false;
  std::vector<std::thread> threads;
};

struct DeclaredSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// Reads past the end yield fewer bytes instead of throwing: bytes 01 02 give 258, and a start
// beyond the end gives 0.
std::int64_t bigEndian(std::string_view bytes, std::size_t start, std::size_t count) {
  std::int64_t value = 0;
  for (const char byte : bytes.substr(std::min(start, bytes.size()), count)) {
    value = value << 8 | static_cast<unsigned char>(byte);
  }
  return value;
}

/// Reads the header alone, so that a few bytes cannot make the decoder allocate gigabytes.
DeclaredSize declaredSize(std::string_view bytes) {
  // A PNG begins with its header chunk, which puts the width at byte 16 and the height at 20.
  if (bytes.starts_with("\x89PNG")) return {bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
  if (!bytes.starts_with("\xFF\xD8")) return {};
  // Walks the JPEG segments after the two opening bytes. A segment's length counts its own two
  // bytes but not the marker's, so one at 2 with length 16 leads to 20. The frame header stores
  // the height before the width.
  for (std::size_t at = 2; at + 9 < bytes.size() && bytes[at] == '\xFF'; at += 2 + bigEndian(bytes, at + 2, 2)) {
    const auto marker = bigEndian(bytes, at + 1, 1);
    const bool startsFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startsFrame) return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
  }
  // A size of 0 by 0 stands for an unreadable header, and `packed` refuses it.
  return {};
}

int checkedSide(int logical, int density) {
  // Dividing the limit avoids the overflow that `logical * density` could meet. A negative side
  // becomes 0.
  if (density < 1 || logical > Picture::MAX_SIDE / density) throw std::length_error("The picture is too large");
  return std::max(logical, 0);
}

}  // namespace

// What a thread and a picture share for one unpacking. Both own it, so the thread can finish after
// the picture is gone. `mutex` guards `done` and `pixels`.
struct Picture::Unpacking {
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  std::vector<std::uint32_t> pixels;
};

Picture::Picture(int width, int height, int density)
    : _width(checkedSide(width, density)),
      _height(checkedSide(height, density)),
      _density(density),
      _revision(nextRevision()),
      pixels(static_cast<std::size_t>(_width) * _height * density * density) {}

Ref<Picture> Picture::decode(std::string_view bytes, int density) {
  auto picture = packed(std::string(bytes), density);
  if (!picture || !picture->unpack()) return nullptr;
  // Without its packed bytes the picture can no longer be unpacked again, so its pixels are its
  // own to keep.
  picture->packedBytes = std::string();
  return picture;
}

Ref<Picture> Picture::packed(std::string bytes, int density) {
  auto picture = packed(bytes, density, {});
  if (picture) picture->packedBytes = std::move(bytes);
  return picture;
}

Ref<Picture> Picture::packed(std::string_view bytes, int density, PackedSource source) {
  const auto [width, height] = declaredSize(bytes);
  // Each side must yield at least one logical pixel. The sides are checked before their product is
  // formed, so it cannot overflow.
  if (density < 1 || std::min(width, height) < density || std::max(width, height) > MAX_SIDE ||
      width * height > MAX_DECODED_PIXELS) {
    return nullptr;
  }
  auto picture = make<Picture>(0, 0, density);
  // A width of 101 at density 2 becomes 50 logical pixels; the odd last column is left out when
  // unpacking.
  picture->_width = static_cast<int>(width) / density;
  picture->_height = static_cast<int>(height) / density;
  picture->source = std::move(source);
  return picture;
}

// On failure the picture is left transparent.
bool Picture::unpack() const { return unpackInto(readPacked(), _width * _density, _height * _density, pixels); }

// Also runs on the unpacking threads, so it may touch only its arguments.
bool Picture::unpackInto(std::string_view bytes, int storedWidth, int storedHeight,
                         std::vector<std::uint32_t>& pixels) {
  pixels.assign(static_cast<std::size_t>(storedWidth) * storedHeight, 0);
  SdlSurface read(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), &SDL_FreeSurface);
  // Only true-colour pixels can be converted straight into the picture.
  if (read && (read->format->palette != nullptr || SDL_HasColorKey(read.get()) == SDL_TRUE)) {
    read.reset(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  // A decoded image larger than asked is cut to its top left part; a smaller one counts as a
  // failure.
  if (!read || read->w < storedWidth || read->h < storedHeight ||
      SDL_ConvertPixels(storedWidth, storedHeight, read->format->format, read->pixels, read->pitch,
                        SDL_PIXELFORMAT_ARGB8888, pixels.data(), storedWidth * 4) != 0) {
    std::ranges::fill(pixels, 0);
    return false;
  }
  for (std::uint32_t& pixel : pixels) {
    if (const std::uint32_t alpha = pixel >> 24; alpha != 0xFF) pixel = alpha == 0 ? 0 : premultiply(pixel);
  }
  return true;
}

void Picture::unpackSoon() const { unpackOnThread(false); }

void Picture::unpackAhead() const { unpackOnThread(true); }

void Picture::unpackOnThread(bool makeRoom) const {
  if (!isPacked() || !pixels.empty() || ahead) return;
  auto& unpacked = service<UnpackedPictures>();
  const std::size_t count = static_cast<std::size_t>(_width) * _height * _density * _density;
  // The test keeps the unsigned subtraction below from wrapping. With a budget of 100, 30 under
  // way and 20 wanted, the pixels in memory are cut to 50.
  if (makeRoom && unpacked.aheadPixels + count <= UNPACKED_BUDGET)
    dropUnpacked(UNPACKED_BUDGET - unpacked.aheadPixels - count, nullptr);
  // Without `makeRoom` nothing is dropped, and the picture simply waits for its first read.
  if (unpackedPixels() + unpacked.aheadPixels + count > UNPACKED_BUDGET) return;
  unpacked.aheadPixels += count;
  ahead = std::make_shared<Unpacking>();
  unpacked.ahead.push_back({.picture = Weak<Picture>(const_cast<Picture*>(this)), .pixels = count});
  service<UnpackingThreads>().add(
      [unpacking = ahead, bytes = readPacked(), width = _width * _density, height = _height * _density] {
        std::vector<std::uint32_t> made;
        unpackInto(bytes, width, height, made);
        const std::scoped_lock lock(unpacking->mutex);
        unpacking->pixels = std::move(made);
        // Set after a failure too, with transparent pixels, so that a waiting reader goes on.
        unpacking->done = true;
        unpacking->finished.notify_all();
      });
}

// Moves the finished pixels into the picture. With `wait` it blocks until they are ready; without,
// it gives false if they are not.
bool Picture::takeUnpacked(bool wait) const {
  if (!ahead) return false;
  std::unique_lock lock(ahead->mutex);
  if (wait) ahead->finished.wait(lock, [&] { return ahead->done; });
  if (!ahead->done) return false;
  pixels = std::move(ahead->pixels);
  // Unlocked first, because letting go of `ahead` may destroy the mutex.
  lock.unlock();
  ahead = nullptr;
  return true;
}

// The span of a packed picture holds only until its pixels are dropped, which reading another
// packed picture may do.
std::span<const std::uint32_t> Picture::storedPixels() const {
  if (!isPacked()) return pixels;
  auto& unpacked = service<UnpackedPictures>();
  lastRead = ++unpacked.reads;
  unreadAhead = false;
  if (pixels.empty()) {
    // Waiting for a thread already at work saves decoding the same bytes twice.
    if (!takeUnpacked(true)) unpack();
    unpacked.pictures.emplace_back(const_cast<Picture*>(this));
    // Half as much again is allowed while drawing, and `trimUnpacked` goes back to the budget.
    // This picture is spared, as its pixels are about to be returned.
    dropUnpacked(UNPACKED_BUDGET * 3 / 2, this);
  }
  return pixels;
}

void Picture::endDrawing() {
  auto& unpacked = service<UnpackedPictures>();
  // After 40 reads the next drawing starts at 41, so everything read so far counts as older.
  unpacked.drawingStart = unpacked.reads + 1;
}

void Picture::trimUnpacked() {
  endDrawing();
  dropUnpacked(UNPACKED_BUDGET, nullptr);
}

// Within one drawing a new house may need far more than the budget. What the drawing has not read is not needed now,
// and what it has read has been made into rasters already. The latest of those go first, so that a zoom that needs more
// than the budget in every frame still finds most of it unpacked.
std::size_t Picture::unpackedPixels() {
  auto& unpacked = service<UnpackedPictures>();
  auto& pictures = unpacked.pictures;
  // What has been unpacked ahead counts, and may be dropped, as soon as it is done.
  std::erase_if(unpacked.ahead, [&](const UnpackedPictures::Ahead& entry) {
    const Picture* picture = entry.picture.get();
    // If the picture is gone or a read has already taken its pixels, only the entry is settled.
    if (picture != nullptr && picture->ahead) {
      if (!picture->takeUnpacked(false)) return false;
      picture->lastRead = unpacked.reads;
      picture->unreadAhead = true;
      pictures.emplace_back(const_cast<Picture*>(picture));
    }
    unpacked.aheadPixels -= entry.pixels;
    return true;
  });
  // An edited picture is no longer packed; it leaves the list, since its pixels could not be made
  // again.
  std::erase_if(pictures, [](const Weak<Picture>& picture) { return !picture || !picture->isPacked(); });
  std::size_t count = 0;
  for (const Weak<Picture>& picture : pictures) count += picture->pixels.size();
  return count;
}

void Picture::dropUnpacked(std::size_t limit, const Picture* reading) {
  std::size_t count = unpackedPixels();
  if (count <= limit) return;
  auto& unpacked = service<UnpackedPictures>();
  auto& pictures = unpacked.pictures;
  // The last of this order goes first. What was unpacked ahead is about to be shown, and goes only after all that has
  // been shown already.
  std::ranges::sort(pictures, std::greater(), [&](const Weak<Picture>& picture) {
    constexpr std::uint64_t LAST = std::numeric_limits<std::uint64_t>::max();
    // With a drawing that started at 41 and last reads of 12, 30, 45 and 50, the order of dropping
    // is 12, 30, 50, 45.
    if (picture.get() == reading) return std::pair{3, LAST};
    if (picture->unreadAhead) return std::pair{2, picture->lastRead};
    if (picture->lastRead < unpacked.drawingStart) return std::pair{0, picture->lastRead};
    return std::pair{1, LAST - picture->lastRead};
  });
  // `count` is the sum over the list, so while it exceeds the limit the list is not empty.
  while (count > limit && pictures.back().get() != reading) {
    count -= std::exchange(pictures.back()->pixels, {}).size();
    pictures.pop_back();
  }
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

// Takes logical coordinates and gives a colour that is not premultiplied; outside the picture it
// is 0.
Argb Picture::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
  // Alpha is the highest byte, so this finds the most opaque of the stored pixels.
  const auto stored = storedPixels();
  std::uint32_t strongest = 0;
  for (int row = y * _density; row < (y + 1) * _density; ++row) {
    // With width 10 and density 2, pixel (3, 1) covers stored rows 2 and 3; in row 2 it starts at
    // (2 * 10 + 3) * 2 = 46.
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
  // In stored pixels. A picture without width has no pixels either, so the loop never steps by 0.
  const std::ptrdiff_t rowLength = _width * _density;
  for (auto row = mirror->pixels.begin(); row != mirror->pixels.end(); row += rowLength)
    std::reverse(row, row + rowLength);
  return mirror;
}

void Picture::fill(Argb color) { std::ranges::fill(editStoredPixels(), premultiply(color)); }

// `area` is in the source's logical pixels and `target` in this picture's. Equal stored sizes mean
// no stretching: 10 pixels at density 2 fit 20 at density 1.
void Picture::copyPixels(const Picture& source, const PixelRect& area, const PixelRect& target) {
  if (area.empty() || target.empty()) return;
  const bool stretches = area.width * source._density != target.width * _density ||
                         area.height * source._density != target.height * _density;
  // A stretched area is cut out first, so that its neighbours do not bleed into it.
  const Ref<Picture> cut =
      stretches || &source == this ? make<Picture>(area.width, area.height, source._density) : nullptr;
  // This goes one level deep only: the cut has the source's density and the area's size, and is a
  // different picture.
  if (cut) cut->copyPixels(source, area, cut->rect());
  const Point corner = cut ? Point() : area.topLeft() * source._density;

  // Comes before the surfaces, because unpacking this picture may drop the pixels of `source`.
  editStoredPixels();
  const Surface from = surfaceOf(cut ? *cut : source);
  const Surface to = surfaceOf(*this);
  const Context context = contextOn(to);
  const double across = 1.0 * target.width * _density / (area.width * source._density);
  const double down = 1.0 * target.height * _density / (area.height * source._density);
  // Laid down before the transform, so it is in stored pixels of the target.
  cairo_rectangle(context.get(), target.x * _density, target.y * _density, target.width * _density,
                  target.height * _density);
  transform(context.get(), {across, 0, 0, down, 1.0 * target.x * _density, 1.0 * target.y * _density});
  cairo_set_source_surface(context.get(), from.get(), -corner.x, -corner.y);
  // Repeats the edge pixels outwards, so that smoothing does not mix in transparency at the
  // border.
  if (stretches) cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
  // Replaces the target, transparent pixels included, instead of blending over it.
  cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
  cairo_fill(context.get());
}

void Picture::draw(const DisplayObject& object, const Matrix& matrix) {
  auto& cache = service<RasterCache>();
  const PixelRect stored{0, 0, _width * _density, _height * _density};
  DrawList list(cache);
  // `matrix` leads to logical pixels and the scaling on to stored ones: at density 2, (5, 3) lands
  // on (10, 6).
  list.addContent(object, {.matrix = matrix.then(Matrix::scaling(_density, _density)), .clip = stored});
  editStoredPixels();
  list.paint(contextOn(surfaceOf(*this)).get(), stored);
  cache.trim();
}

std::span<std::uint32_t> Picture::editStoredPixels() {
  // The pixels must be there before the packed form goes, as they are made from it. Giving that
  // form up keeps the edits from being dropped and unpacked afresh.
  storedPixels();
  packedBytes = std::string();
  source = nullptr;
  _revision = nextRevision();
  return pixels;
}

}  // namespace velmora
