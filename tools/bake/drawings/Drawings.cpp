/*
 * Prints every drawing of the portfolio as pictures or clips. A Printer first turns each drawing
 * into complete SVG documents, one for a picture and one for each frame of a clip. These are then
 * rendered in parallel through the cache, and the PNGs are delivered one after another in the
 * order of the prints. Errors along the way are reported against the drawing they come from.
 */
#include "drawings/Drawings.h"

#include <algorithm>
#include <sstream>

#include "drawings/Notation.h"
#include "drawings/Portfolio.h"
#include "drawings/Svg.h"
#include "frame/ContactSheet.h"
#include "frame/Parallel.h"

namespace velmora::bake {
namespace {

constexpr Recipe RECIPE{"drawing", 1};

/// A variant made by rule: the drawing under the filter of the look's name.
struct Look {
  std::string_view name;
  std::string_view suffix;
  double scale = 1;
};

// "pressed" and "selected" share a suffix, so a drawing that lists both yields two prints of the
// same name.
constexpr std::array<Look, 3> LOOKS{{{"pressed", "_press", 0.95}, {"disabled", "_disable"}, {"selected", "_press"}}};

enum class Kind { PICTURE, CLIP, LOOP };

/// One picture or clip of the output, as a document for each frame.
struct Print {
  std::string name;
  Origin origin;
  Kind kind = Kind::PICTURE;
  Bundle bundle = Bundle::UI;
  std::vector<std::string> documents{};
};

class Printer {
 public:
  Printer(const Portfolio& shared, const Drawing& drawing)
      : portfolio(shared), origin(drawing.origin), symbol(shared.assemble(drawing)) {
    // Both attributes are read as one list, so a missing one leaves fewer than two numbers and is
    // refused.
    const std::vector<double> size = readNumbers(symbol.attribute("width") + " " + symbol.attribute("height"));
    if (size.size() != 2 || size[0] < 1 || size[1] < 1) origin.refuse("needs a width and a height");
    width = size[0];
    height = size[1];
  }

  // The first case that fits wins: a clip gets neither locales nor looks, and a drawing with
  // locales gets no looks and no grid check. A bar anywhere in the markup is taken as a choice of
  // locale.
  std::vector<Print> prints() const {
    if (symbol.attributes.contains("data-frames")) return {clip()};
    if (symbol.markup().find('|') != std::string::npos) return localePictures();
    const std::vector<double> grid = readNumbers(symbol.attribute("data-grid"));
    if (!grid.empty()) checkGrid(grid);

    // A slice grid moves only the plain picture to UI2; its looks stay in UI.
    std::vector<Print> pictures{picture("", grid.empty() ? Bundle::UI : Bundle::UI2, document(symbol))};
    std::istringstream looks(symbol.attribute("data-looks"));
    for (std::string name; looks >> name;) {
      const auto* look = std::ranges::find(LOOKS, name, &Look::name);
      if (look == LOOKS.end()) origin.refuse(fmt::format("unknown look \"{}\"", name));
      pictures.push_back(picture(look->suffix, Bundle::UI, document(symbol, attributesOf(*look))));
    }
    return pictures;
  }

 private:
  Print picture(std::string_view suffix, Bundle bundle, std::string source) const {
    return {.name = origin.entry + std::string(suffix), .origin = origin, .bundle = bundle, .documents = {source}};
  }

  std::vector<Print> localePictures() const {
    std::vector<Print> pictures;
    for (std::size_t locale = 0; locale < LOCALES.size(); ++locale) {
      Element local = symbol;
      local.rewrite([locale](const std::string& text) { return chooseLocale(text, locale); });
      pictures.push_back(picture(fmt::format("_{}", LOCALES.at(locale)), Bundle::LOCALE, document(local)));
    }
    return pictures;
  }

  // The last frame shows the last keyframe. A loop whose keyframes end where they began is therefore seamless, because
  // the game goes on from the last frame to the second.
  Print clip() const {
    const bool loops = symbol.attribute("data-plays") == "loop";
    Print print{.name = origin.entry, .origin = origin, .kind = loops ? Kind::LOOP : Kind::CLIP};
    const int count = std::stoi(symbol.attribute("data-frames"));
    for (int index = 0; index < count; ++index) {
      // Five frames fall at 0, .25, .5, .75 and 1. The lower limit of 1 keeps a single frame from
      // dividing by zero and puts it at 0.
      const double time = index / std::max(count - 1.0, 1.0);
      Element frame = symbol;
      frame.rewrite([time](const std::string& text) { return fillKeyframes(text, time); });
      print.documents.push_back(document(frame));
    }
    return print;
  }

  void checkGrid(const std::vector<double>& grid) const {
    if (grid.size() != 4) origin.refuse("a slice grid is x, y, width and height");
    // The grid may touch the edge: x 10 and width 30 fit a drawing 40 wide, width 31 does not.
    if (grid[0] + grid[2] > width || grid[1] + grid[3] > height) origin.refuse("is smaller than its slice grid");
  }

  // Half of the lost size goes to each side, so the drawing shrinks about its centre: at .95, a
  // width of 100 is moved by 2.5 and ends at 97.5. The raw string needs its own delimiter because
  // the text contains a bracket followed by a quote.
  std::string attributesOf(const Look& look) const {
    const double shrink = (1 - look.scale) / 2;
    return fmt::format(R"svg(filter="url(#{})" transform="translate({:g} {:g}) scale({:g})")svg", look.name,
                       width * shrink, height * shrink, look.scale);
  }

  // Works on its own copy of the element. As a nested svg it is drawn where it stands, which an
  // SVG symbol is not. The body must be finished before definitionsFor() is asked, since the
  // look's filter is named only in its attributes.
  std::string document(Element content, const std::string& lookAttributes = "") const {
    content.name = "svg";
    content.take("id");
    const std::string body = fmt::format("<g {}>{}</g>", lookAttributes, content.markup());
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" class="drawing">)"
        "<defs>{2}</defs>{3}</svg>",
        width, height, portfolio.definitionsFor(body), body);
  }

  const Portfolio& portfolio;
  Origin origin;
  Element symbol;
  double width = 0;
  double height = 0;
};

// Only invalid_argument is turned into a refusal that names the origin; other exceptions pass
// through unchanged.
template <class Work>
auto blaming(const Origin& origin, const Work& work) {
  try {
    return work();
  } catch (const std::invalid_argument& error) {
    origin.refuse(error.what());
  }
}

// The key is the text of all frames together, definitions included, so a change in one frame or in
// a definition it contains renders the whole clip again.
std::vector<std::string> render(const Print& print, const Cache& cache) {
  const auto draw = [&] {
    Baked baked;
    for (const std::string& document : print.documents) baked.files.push_back(renderSvg(document).toPng());
    return baked;
  };
  return cache.fetch(RECIPE, fmt::format("{}", fmt::join(print.documents, "")), draw).files;
}

// Frames are copied, not moved, because writeSheets() still reads the same PNGs afterwards.
void deliver(const Print& print, const std::vector<std::string>& pngs, Output& output) {
  if (print.kind == Kind::PICTURE) return output.addPicture(print.bundle, print.name, pngs.front(), print.origin);
  std::vector<ClipFrame> frames;
  frames.reserve(pngs.size());
  for (const std::string& png : pngs) frames.push_back({.png = png});
  output.addClip(print.name, std::move(frames), print.kind == Kind::LOOP, print.origin);
}

void writeSheets(const std::vector<Print>& prints, const std::vector<std::vector<std::string>>& pngs,
                 const std::filesystem::path& folder) {
  constexpr std::size_t FRAMES_SHOWN = 6;
  ContactSheet pictures(0.6), clips;
  for (std::size_t index = 0; index < prints.size(); ++index) {
    ContactSheet& sheet = prints[index].kind == Kind::PICTURE ? pictures : clips;
    const std::size_t count = pngs[index].size();
    // FRAMES_SHOWN is a rough aim, because the step is rounded down: 12 frames give a step of 2
    // and 6 shown, 13 give 7, and 11 give a step of 1 and are all shown.
    for (std::size_t frame = 0; frame < count; frame += std::max<std::size_t>(count / FRAMES_SHOWN, 1)) {
      sheet.add(frame == 0 ? prints[index].name : std::to_string(frame + 1), Image::fromPng(pngs[index][frame]));
    }
  }
  pictures.write(folder, "interface");
  clips.write(folder, "clips");
}

}  // namespace

void bakeDrawings(Workshop& workshop) {
  const Portfolio portfolio(workshop.content / "drawings");
  std::vector<Print> prints;
  for (const Drawing& drawing : portfolio.drawings()) {
    std::ranges::move(blaming(drawing.origin, [&] { return Printer(portfolio, drawing).prints(); }),
                      std::back_inserter(prints));
  }
  // Only rendering runs in parallel; the output is filled afterwards by one thread. Prints and
  // PNGs are matched by index from here on, so neither list may be reordered.
  const auto pngs = parallelMap(
      prints, [&](const Print& print) { return blaming(print.origin, [&] { return render(print, workshop.cache); }); });
  for (std::size_t index = 0; index < prints.size(); ++index) deliver(prints[index], pngs[index], workshop.output);
  if (workshop.sheets) writeSheets(prints, pngs, *workshop.sheets);
}

}  // namespace velmora::bake
