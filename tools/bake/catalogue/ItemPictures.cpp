/*
 * Photographs the looks of all products and adds their pictures, names and configuration entries
 * to the output. The photos are taken through parallelMap, one call for each product, and are
 * matched to the products by index, so product and look numbers find both a variant and its views.
 * The output is filled after all photos are done, in an order that matters to the game.
 */
#include "catalogue/ItemPictures.h"

#include "catalogue/Studio.h"
#include "frame/ContactSheet.h"
#include "frame/Parallel.h"

namespace velmora::bake {
namespace {

struct Views {
  Photo front;
  // Set just for products that can turn; its presence decides whether the second picture and its
  // anchors are written.
  std::optional<Photo> back{};
};

Views shootVariant(Studio& studio, const Product& product, const Model& model) {
  if (product.isFloor()) return {studio.shootTexture(model)};
  if (product.isWallpaper()) return {studio.shootWallpaper(model)};
  // Doors and stoves hang but are not hangsFree, so they get the floor as backing like standing
  // things.
  const Backing backing = product.isPart() ? Backing::None : product.hangsFree() ? Backing::Wall : Backing::Floor;
  const auto shoot = [&](const Camera& camera) {
    return product.carrier ? studio.shootCarrier(model, {camera, backing}) : studio.shoot(model, {camera, backing});
  };
  if (!product.turns) return {shoot(Camera::front())};
  return {shoot(Camera::front()), shoot(Camera::back(model.size))};
}

std::vector<Views> shootProduct(const Cache& cache, const Product& product) {
  // The studio is local to the call because products are shot in parallel; the cache is the one
  // thing these calls share.
  Studio studio(cache);
  std::vector<Views> views;
  for (const Variant& variant : product.variants) views.push_back(shootVariant(studio, product, variant.model));
  return views;
}

Image overFootprint(const Photo& photo, Cells size) {
  const Image picture = Image::fromPng(photo.png);
  const int x = photo.x * DENSITY, y = photo.y * DENSITY, step = CELL * DENSITY;
  // The image must hold both the picture and the footprint's diamond, whose corner is the origin.
  // For 2 by 1 cells the diamond reaches from -1 to 2 steps across and 1.5 steps down.
  const int left = std::min(x, -size.y * step), top = std::min(y, 0);
  Image image(std::max(x + picture.width(), size.x * step) - left,
              std::max(y + picture.height(), (size.x + size.y) * step / 2) - top);
  const Canvas canvas = image.canvas();
  cairo_translate(canvas.get(), -left, -top);
  // The path is still empty at the first corner, where cairo_line_to acts as a move; filling
  // closes the outline.
  for (const auto& [u, v] : {std::pair{0, 0}, {size.x, 0}, {size.x, size.y}, {0, size.y}})
    cairo_line_to(canvas.get(), (u - v) * step, (u + v) * step / 2.0);
  cairo_set_source_rgb(canvas.get(), .93, .8, .62);
  cairo_fill(canvas.get());
  picture.drawOn(canvas.get(), x, y);
  return image;
}

/// The first look of each product goes on its category's sheet from both sides, the others on a smaller sheet.
void writeSheets(const std::filesystem::path& folder, const std::vector<Product>& products,
                 const std::vector<std::vector<Views>>& pictures) {
  std::map<std::string, ContactSheet> sheets;
  // This sheet has to exist before the loop, since operator[] would otherwise create it without
  // the smaller scale.
  sheets.emplace("variants", ContactSheet(.25));
  for (std::size_t i = 0; i < products.size(); ++i) {
    const Product& product = products[i];
    const bool stands = !product.isFloor() && !product.isWallpaper();
    for (std::size_t look = 0; look < product.variants.size(); ++look) {
      ContactSheet& sheet = sheets[look > 0 && stands ? "variants" : product.category];
      const std::string label = product.variants[look].gid + " " + product.name;
      const auto& [front, back] = pictures[i][look];
      sheet.add(label, stands ? overFootprint(front, product.size) : Image::fromPng(front.png));
      if (back) sheet.add("back", overFootprint(*back, product.size));
    }
  }
  for (const auto& [name, sheet] : sheets) sheet.write(folder, "catalogue-" + name);
}

void addVariant(Output& output, Json entry, const Variant& variant, const Views& views, const Origin& origin) {
  output.addWord("itemsname", variant.gid, variant.names, origin);
  output.addPicture(Bundle::ITEMS, variant.gid, views.front.png, origin);
  // A photo's position is that of its top left corner seen from the origin, and the anchor is the
  // reverse: a photo at x -30 has anchorX 30.
  entry.update({{"anchorX", -views.front.x}, {"anchorY", -views.front.y}});
  if (views.back) {
    output.addPicture(Bundle::ITEMS, variant.gid + "_b", views.back->png, origin);
    entry.update({{"anchorXB", -views.back->x}, {"anchorYB", -views.back->y}});
  }
  output.section("items")[variant.gid] = std::move(entry);
}

}  // namespace

void bakeItems(Workshop& workshop, const Catalogue& catalogue) {
  const auto& products = catalogue.products();
  const auto pictures =
      parallelMap(products, [&](const Product& product) { return shootProduct(workshop.cache, product); });
  const auto add = [&](std::size_t i, std::size_t look) {
    const Variant& variant = products[i].variants[look];
    addVariant(workshop.output, catalogue.entry(products[i], variant), variant, pictures[i][look], products[i].origin);
  };
  // The level-up popup shows a level's first four entries, which should be four things and not four colours of one.
  for (std::size_t i = 0; i < products.size(); ++i) add(i, 0);
  for (std::size_t i = 0; i < products.size(); ++i)
    for (std::size_t look = 1; look < products[i].variants.size(); ++look) add(i, look);
  workshop.output.section("itemCates") = catalogue.categories();
  if (workshop.sheets) writeSheets(*workshop.sheets, products, pictures);
}

}  // namespace velmora::bake
