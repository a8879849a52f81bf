/*
 * Checks that what the seed refers to has been baked, then adds the seed to the output. The checks
 * read the output's files and its items section, so those must be filled before bakeSeed runs. The
 * first problem throws a ContentError, and then no seed is added.
 */
#include "seed/Seed.h"

namespace velmora::bake {
namespace {

class SeedCheck {
 public:
  SeedCheck(Output& baked, std::filesystem::path source) : output(baked), file(std::move(source)) {}

  void check(const Json& seed) const {
    for (const Json& neighbour : seed.at("neighbours")) {
      expectLocales(neighbour.at("name"));
      expectFile("server/homes/{}.json", neighbour.at("home"));
      expectFile("server/avatars/{}.png", neighbour.at("avatar"));
    }
    for (const Json& avatar : seed.at("playerAvatars")) expectFile("server/avatars/{}.png", avatar);
    for (const Json& mail : seed.at("mails")) {
      expectLocales(mail.at("content"));
      // Mails without prizes are allowed: a missing path gives null, and a loop over null does
      // nothing.
      for (const Json& prize : mail.value(Json::json_pointer("/prizes/item"), Json())) expectItem(prize.at("gid"));
    }
    for (const Json& gid : seed.value(Json::json_pointer("/discounts/good/items"), Json())) expectItem(gid);
  }

 private:
  void expectLocales(const Json& texts) const {
    for (const std::string_view locale : LOCALES)
      if (!texts.contains(locale)) throw ContentError(file, texts.dump(), fmt::format("no text for {}", locale));
  }

  // A name that is not a string already fails in the conversion from Json at the call, before any
  // file is looked for.
  void expectFile(fmt::format_string<const std::string&> pattern, const std::string& name) const {
    if (!output.hasFile(fmt::format(pattern, name))) throw ContentError(file, name, "nothing of that name is baked");
  }

  void expectItem(const std::string& gid) const {
    if (!output.section("items").contains(gid)) throw ContentError(file, gid, "not in the catalogue");
  }

  Output& output;
  std::filesystem::path file;
};

}  // namespace

void bakeSeed(Workshop& workshop) {
  const auto file = workshop.content / "server/seed.json";
  const Json seed = readJson(file);
  try {
    SeedCheck(workshop.output, file).check(seed);
  } catch (const Json::exception& error) {
    throw ContentError(file, "seed", error.what());
  }
  workshop.output.addFile("server/seed.json", seed.dump());
}

}  // namespace velmora::bake
