// Pixels in memory, shared by the bitmaps that show them.
//
// A picture may hold `density` stored pixels across each logical one, to stay sharp on a large screen. Every size,
// position and rectangle here is logical.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/display/Effects.h"

namespace velmora {

class DisplayObject;

class Picture : public Object {
 public:
  static constexpr int SHARP = 2;
  /// In stored pixels; larger pictures are refused.
  static constexpr int MAX_SIDE = 8192;
  /// Stored pixels of packed pictures kept unpacked once a drawing is over (32 MB). A drawing that needs more may go to
  /// half as much again.
  static constexpr std::size_t UNPACKED_BUDGET = 8 << 20;

  /// Fully transparent. A negative size counts as 0.
  Picture(int width, int height, int density = SHARP);

  /// Reads PNG or JPEG. Empty when the bytes are something else or the picture is too large.
  static Ref<Picture> decode(std::string_view bytes, int density = 1);
  /// The same for the game's own pictures, of which there are too many to keep unpacked: this one holds on to the
  /// bytes, and unpacks them whenever its pixels are needed and have been dropped.
  static Ref<Picture> packed(std::string bytes, int density);
  /// Beyond a budget, drops the pixels of the packed pictures that have not been read for longest.
  static void trimUnpacked();
  /// In stored pixels, with what has been unpacked ahead.
  static std::size_t unpackedPixels();
  /// Starts unpacking a packed picture on another thread, while the budget has room, so that its first use need not.
  void unpackSoon() const;
  /// Marks the end of a drawing, which tells the pictures that it needed from those that the next one reads.
  static void endDrawing();
  /// At the stored resolution.
  std::string encodePng() const;

  int width() const { return _width; }
  int height() const { return _height; }
  int density() const { return _density; }
  PixelRect rect() const { return {0, 0, _width, _height}; }

  /// 0 outside the picture and where it is fully transparent.
  Argb pixel(int x, int y) const;
  /// The smallest rectangle that holds every pixel that is not fully transparent.
  PixelRect visibleBounds() const;

  Ref<Picture> copy() const { return crop(rect()); }
  /// What the area has outside this picture is transparent.
  Ref<Picture> crop(const PixelRect& area) const;
  /// Flipped left to right.
  Ref<Picture> mirrored() const;

  void fill(Argb color);
  /// Replaces `target` by the stretched `area` of the source, which may be this picture.
  void copyPixels(const Picture& source, const PixelRect& area, const PixelRect& target);
  /// Draws an object over the pixels, in its own coordinates taken through `matrix`, with its filters but without its
  /// position, scale, alpha or visibility.
  void draw(const DisplayObject& object, const Matrix& matrix = {});

  /// Premultiplied ARGB, row by row, for the renderer.
  std::span<const std::uint32_t> storedPixels() const;
  std::span<std::uint32_t> editStoredPixels();
  /// Differs between any two pictures, and after every change.
  std::uint64_t revision() const { return _revision; }

 private:
  /// What another thread unpacks ahead.
  struct Unpacking;

  bool unpack() const;
  /// Unpacks PNG or JPEG bytes into premultiplied pixels; on failure they stay transparent.
  static bool unpackInto(std::string_view bytes, int storedWidth, int storedHeight, std::vector<std::uint32_t>& pixels);
  /// Takes over the pixels unpacked ahead, if there are any; `wait` waits for them to be done.
  bool takeUnpacked(bool wait) const;
  /// Drops the pixels of packed pictures until at most `limit` remain, but never those of `reading`.
  static void dropUnpacked(std::size_t limit, const Picture* reading);

  int _width;
  int _height;
  int _density;
  std::uint64_t _revision;
  mutable std::vector<std::uint32_t> pixels;
  std::string packedBytes;
  mutable std::uint64_t lastRead = 0;
  mutable std::shared_ptr<Unpacking> ahead;
};

}  // namespace velmora
