/*
 * Turns scenery statements into photographs of posed models and hands the PNG bytes to the
 * workshop's output. The baker picks a method by the statement's command; that method reads the
 * words and options, builds a model, has a Studio photograph it and passes the result on as a
 * picture, a clip or a plain file. Each shot here gets a fresh Studio, because a Studio keeps
 * state that belongs to one shape. If a sheets folder is set, the pictures also collect on two
 * contact sheets, written after the last statement.
 */
#include "catalogue/Scenery.h"

#include "catalogue/Catalogue.h"
#include "catalogue/Studio.h"
#include "frame/ContactSheet.h"
#include "frame/Parallel.h"

namespace velmora::bake {
namespace {

constexpr int WALK_FRAMES = 8;
constexpr int STAND_WIDTH = 170, STAND_HEIGHT = 250;

/// The variables that figures are posed by; content/models/people.model says what they do.
struct Pose {
  float stride = 0, wave = 0, gaze = 0;

  Variables variables() const { return {{"stride", stride}, {"wave", wave}, {"gaze", gaze}}; }
};

constexpr Pose GREETING{.wave = 1};

class SceneryBaker {
 public:
  SceneryBaker(Workshop& target, const ModelLibrary& library) : workshop(target), models(library) {}

  // Whatever matches none of the first four commands has to be a scene, so a new command needs its
  // own line above expectCommand.
  void bake(const Statement& statement) {
    if (statement.command() == "resident") return bakeResident(statement);
    if (statement.command() == "portrait") return bakePortrait(statement);
    if (statement.command() == "texture") return bakeTexture(statement);
    if (statement.command() == "avatar") return bakeAvatar(statement);
    statement.expectCommand("scene");
    bakeScene(statement);
  }

  void writeSheets(const std::filesystem::path& folder) const {
    residents.write(folder, "residents");
    others.write(folder, "scenery");
  }

 private:
  struct Step {
    Photo south{}, north{};
  };

  void bakeResident(const Statement& statement) {
    statement.allowOptions({});
    const std::string& id = statement.word(1, "the id");
    workshop.output.addWord("npc_name", id, namesIn(statement, 2), statement.origin);
    add(Bundle::MOTION, id + "_stand",
        portrait(models.build({id, "", GREETING.variables()}, statement.origin), STAND_WIDTH, STAND_HEIGHT), statement);

    // The game plays the first frame only once after a turn, so it stands outside the cycle.
    std::vector<float> strides{0};
    // The sine runs through one full turn in steps of 45 degrees: about .71, 1, .71, 0, -.71, -1,
    // -.71, 0. With the standing frame in front, a walk has 9 frames.
    for (int i = 1; i <= WALK_FRAMES; ++i)
      strides.push_back(std::sin(radians(360.f * static_cast<float>(i) / WALK_FRAMES)));
    // The two directions differ in gaze, and a Studio changes its own state without a lock, so
    // each shot makes its own inside the parallel work. addWalk relies on the results keeping the
    // order of the strides.
    const auto steps = parallelMap(strides, [&](float stride) {
      const Model coming = models.build({id, "", Pose{.stride = stride, .gaze = 1}.variables()}, statement.origin);
      const Model going = models.build({id, "", Pose{.stride = stride}.variables()}, statement.origin);
      return Step{Studio(workshop.cache).shoot(coming, {Camera::front(), Backing::Floor}),
                  Studio(workshop.cache).shoot(going, {Camera::back(going.size), Backing::Floor})};
    });
    addWalk(id + "_s", steps, &Step::south, statement);
    addWalk(id + "_n", steps, &Step::north, statement);
  }

  // Collects one side of the steps, chosen by the member pointer, into a looping clip. The shots
  // have no window, so each frame is cropped to its own size; x and y record where its corner lay
  // and keep the figure from jumping between frames.
  void addWalk(const std::string& name, const std::vector<Step>& steps, Photo Step::*view, const Statement& statement) {
    std::vector<ClipFrame> frames;
    for (const Step& step : steps) {
      const Photo& photo = step.*view;
      frames.push_back({photo.png, photo.x, photo.y});
      if (workshop.sheets) residents.add(fmt::format("{} {}", name, frames.size()), Image::fromPng(photo.png));
    }
    workshop.output.addClip(name, std::move(frames), true, statement.origin);
  }

  /// The figure stands at the foot of a picture that its height fills.
  Photo portrait(const Model& model, int width, int height) const {
    constexpr float HEADROOM = 1.3f, FOOT_ROOM = .5f, YAW = -16;
    // The height has to hold the model and 1.3 units more, of which .5 goes below the feet through
    // the lowered origin. A model 8.7 high in a picture 250 high gives a scale of 250 / 10 = 25.
    const float scale = static_cast<float>(height) / (model.size.z + HEADROOM);
    Camera camera = Camera::portrait(scale, YAW);
    camera.origin = {model.size.x / 2, model.size.y / 2, -FOOT_ROOM};
    // The window ends at the origin's row and is centred on its column: 170 by 250 spans -85 to 85
    // and -250 to 0. Because it is given, the shot is not cropped.
    return Studio(workshop.cache).shoot(model, {camera, Backing::Floor, Window{-width / 2, -height, width, height}});
  }

  void bakePortrait(const Statement& statement) {
    statement.allowOptions({"look"});
    const auto size = statement.integers(statement.word(3, "the size"), 2);
    add(Bundle::UI2, statement.words[1], portrait(subject(statement), size[0], size[1]), statement);
  }

  /// Head and shoulders, in front of a plain colour. The stand-in server hands it out, so it goes into no bundle.
  void bakeAvatar(const Statement& statement) {
    constexpr int SIDE = 128;
    constexpr float CELLS_SHOWN = 6.8f, CENTRE_HEIGHT = 6.9f, YAW = -12;
    statement.allowOptions({});
    const std::string& id = statement.word(1, "the figure");
    const Model model = models.build({id, "", Pose{}.variables()}, statement.origin);
    // Scale (128 / 6.8, about 18.8) and centre height are fixed, so unlike in portrait() the
    // framing does not follow the figure's height.
    Camera camera = Camera::portrait(SIDE / CELLS_SHOWN, YAW);
    camera.origin = {model.size.x / 2, model.size.y / 2, CENTRE_HEIGHT};
    const Shot shot{camera, Backing::Floor, Window{-SIDE / 2, -SIDE / 2, SIDE, SIDE}};
    const Photo backdrop = plain(statement.word(2, "the colour"), statement);
    const Photo photo = Studio(workshop.cache).shootOn(backdrop, model, shot);
    workshop.output.addFile(fmt::format("server/avatars/{}.png", id), photo.png);
    if (workshop.sheets) others.add("avatar " + id, Image::fromPng(photo.png));
  }

  static Photo plain(const std::string& colour, const Statement& statement) {
    // Lower-case digits are refused too. The check comes before channel(), as stoi would stop
    // quietly at a stray letter in second place. FF8000 gives 1, about .5 and 0.
    if (colour.size() != 6 || colour.find_first_not_of("0123456789ABCDEF") != std::string::npos)
      statement.refuse("a colour is written RRGGBB");
    const auto channel = [&](std::size_t at) {
      return static_cast<float>(std::stoi(colour.substr(at, 2), nullptr, 16)) / 255;
    };
    Image image(1, 1);
    image.setPixel(0, 0, {channel(0), channel(2), channel(4), 1});
    return {image.toPng()};
  }

  void bakeTexture(const Statement& statement) {
    statement.allowOptions({"look"});
    const Photo photo = Studio(workshop.cache).shootTexture(subject(statement));
    add(Bundle::UI2, statement.words[1], photo, statement);
  }

  /// A scene is the picture that the application carries itself.
  void bakeScene(const Statement& statement) {
    statement.allowOptions({"ground", "centre", "zoom"});
    const auto size = statement.integers(statement.word(3, "the size"), 2);
    const auto centre = statement.integers(statement.option("centre").value_or("0,0"), 2);
    const float zoom = static_cast<float>(statement.integer("zoom", 100)) / 100;
    Camera camera = Camera::front();
    camera.origin = {static_cast<float>(centre[0]), static_cast<float>(centre[1]), 0};
    camera.across = camera.across * zoom;
    camera.down = camera.down * zoom;
    const Model ground = models.build({statement.option("ground").value_or("")}, statement.origin);
    const Shot shot{camera, Backing::Floor, Window{-size[0] / 2, -size[1] / 2, size[0], size[1]}};
    // Ground and subject are different shapes, hence a Studio for each.
    add(Bundle::BUILTIN, statement.words[1],
        Studio(workshop.cache).shootOn(Studio(workshop.cache).shootTexture(ground), subject(statement), shot),
        statement);
  }

  Model subject(const Statement& statement) const {
    return models.build({statement.word(2, "the model"), statement.option("look").value_or(""), GREETING.variables()},
                        statement.origin);
  }

  // The sheet entry is decoded from the finished PNG, so it shows exactly what was put out.
  void add(Bundle bundle, const std::string& symbol, const Photo& photo, const Statement& statement) {
    workshop.output.addPicture(bundle, symbol, photo.png, statement.origin);
    if (workshop.sheets) others.add(symbol, Image::fromPng(photo.png));
  }

  Workshop& workshop;
  const ModelLibrary& models;
  ContactSheet residents, others;
};

}  // namespace

void bakeScenery(Workshop& workshop, const std::vector<Statement>& statements, const ModelLibrary& models) {
  SceneryBaker baker(workshop, models);
  for (const Statement& statement : statements) baker.bake(statement);
  if (workshop.sheets) baker.writeSheets(*workshop.sheets);
}

}  // namespace velmora::bake
