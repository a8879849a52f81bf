/*
 * Interprets the statements of a model and collects the solids they describe. The library sorts
 * the statements into colours, palettes and definitions once; each build then walks a model's body
 * with a fresh Builder. The walk is recursive: run hands statements to add or cut, and loops,
 * groups and used parts come back to run through enter, which sets up colours and placement.
 * Scopes are copied on the way in, so changes made inside a block do not leak out, while the list
 * of solids is shared by the whole walk.
 */
#include "model/ModelLibrary.h"

#include <numeric>

#include "model/Scope.h"
#include "model/Shapes.h"

namespace velmora::bake {

class ModelLibrary::Builder {
 public:
  explicit Builder(const ModelLibrary& source) : library(source) {}

  Model build(const Order& order, const Origin& asker) {
    const Statement& model = find(library.definitions, order.model, "model", asker);
    if (model.command() != "model") asker.refuse(fmt::format("\"{}\" is only a part", order.model));
    Scope scope{.variables = order.variables, .paints = ownColours(model)};
    // The palette goes on after the model's own colours and so wins over them.
    if (!order.palette.empty()) applyPalette(scope.paints, order.palette, asker);
    run(model.body, scope);
    if (solids.empty()) model.refuse("the model is empty");
    return {scope.vector(model.word(2, "the size"), model), std::move(solids)};
  }

 private:
  static constexpr int DEEPEST_NESTING = 32;

  static const Statement& find(const std::map<std::string, Statement>& among, const std::string& name,
                               std::string_view kind, const Origin& asker) {
    const auto found = among.find(name);
    if (found == among.end()) asker.refuse(fmt::format("unknown {} \"{}\"", kind, name));
    return found->second;
  }

  /// Takes every option that is not about placement as a new colour for the name it gives.
  static void rebind(Paints& paints, const Statement& statement, const Paints& outer) {
    for (const auto& [name, colour] : statement.options) {
      if (name == "at" || name == "turn" || name == "scale" || name == "palette") continue;
      if (!paints.knows(name)) statement.refuse(fmt::format("unknown option or colour \"{}\"", name));
      // The new colour is looked up in the outer paints, not in the ones being changed, so two
      // names can swap colours in one statement.
      paints.bind(name, outer.colour(colour, statement.origin));
    }
  }

  Paints ownColours(const Statement& model) const {
    Paints paints = library.colours;
    rebind(paints, model, library.colours);
    return paints;
  }

  void applyPalette(Paints& paints, const std::string& name, const Origin& asker) const {
    rebind(paints, find(library.palettes, name, "palette", asker), library.colours);
  }

  void run(const std::vector<Statement>& block, const Scope& scope) {
    // Marks where the solids of the latest statement other than a cut begin. If a group adds
    // solids 4 to 6, the cuts right after it apply to those three. A cut at the start of a block
    // finds nothing to work on and is refused.
    std::size_t firstOfLatest = solids.size();
    for (const Statement& statement : block) {
      if (statement.command() == "cut") {
        cut(statement, scope, firstOfLatest);
      } else {
        firstOfLatest = solids.size();
        add(statement, scope);
      }
    }
  }

  void add(const Statement& statement, const Scope& scope) {
    if (isShape(statement.command())) {
      const Coat coat = scope.coat(statement.word(wordsOfShape(statement.command()), "the paint"), statement);
      for (const Shape& shape : readShapes(statement, scope)) solids.push_back({.shape = shape, .coat = coat});
    } else if (statement.command() == "for") {
      repeat(statement, scope);
    } else if (statement.command() == "group") {
      enter(statement, scope, scope, statement.body);
    } else {
      use(statement, scope);
    }
  }

  void cut(Statement statement, const Scope& scope, std::size_t firstSolid) {
    if (firstSolid == solids.size()) statement.refuse("there is nothing before this to cut");
    if (!isShape(statement.word(1, "the shape"))) statement.refuse("only a shape can be cut away");
    // Dropping the word "cut" from this copy makes the rest read like a plain shape statement,
    // which readShapes also takes.
    statement.words.erase(statement.words.begin());
    for (const Shape& shape : readShapes(statement, scope))
      for (std::size_t i = firstSolid; i < solids.size(); ++i) solids[i].cuts.push_back(shape);
  }

  void repeat(const Statement& statement, Scope scope) {
    std::vector<float> values = scope.alternatives(statement.word(2, "the count or the values"), statement);
    // A lone value is a count, so 3 becomes 0, 1, 2, while several values are used as they stand.
    // A negative count gives no turns.
    if (values.size() == 1) {
      values.resize(static_cast<std::size_t>(std::max(std::lround(values.front()), 0L)));
      std::iota(values.begin(), values.end(), 0.f);
    }
    for (const float value : values) {
      scope.variables[statement.words[1]] = value;
      // The loop variable is set in the outer scope too, so the statement's own placement options
      // can depend on it.
      enter(statement, scope, scope, statement.body);
    }
  }

  /// A part is painted in its user's colours; a whole model brings its own.
  void use(const Statement& statement, const Scope& scope) {
    const Statement& used = find(library.definitions, statement.command(), "shape, part or model", statement.origin);
    // The copy passes on the user's variables, so a body sees them as well as its own parameters.
    Scope inner = scope;
    if (used.command() == "model") {
      inner.paints = ownColours(used);
    } else {
      // Parameters start at word 2 of the definition and arguments at word 1 of the use, hence i -
      // 1. Arguments are evaluated in the user's scope, so a parameter set here is not visible to
      // the next one.
      for (std::size_t i = 2; i < used.words.size(); ++i)
        inner.variables[used.words[i]] = scope.number(statement.word(i - 1, used.words[i]), statement);
    }
    enter(statement, scope, inner, used.body);
  }

  void enter(const Statement& statement, const Scope& outer, Scope inner, const std::vector<Statement>& block) {
    // Groups and loops count towards the depth as well as parts, so the 33rd nested block is
    // refused even without recursion.
    if (++inner.depth > DEEPEST_NESTING) statement.refuse("a part uses itself");
    if (const auto palette = statement.option("palette")) applyPalette(inner.paints, *palette, statement.origin);
    // Follows the palette so that a colour given on the statement itself wins.
    rebind(inner.paints, statement, outer.paints);
    Placement local = outer.turn(statement);
    local.scale = outer.number(statement.option("scale").value_or("1"), statement);
    if (local.scale <= 0) statement.refuse("the scale must be above 0");
    for (const Vec position : outer.positions(statement.option("at").value_or("0,0,0"), statement)) {
      local.origin = position;
      inner.placement = outer.placement * local;
      run(block, inner);
    }
  }

  const ModelLibrary& library;
  std::vector<Solid> solids;
};

ModelLibrary::ModelLibrary(std::vector<Statement> statements) {
  for (Statement& statement : statements) {
    if (statement.command() == "colours") {
      // Colours are bound one at a time, so one may be spelled with a name bound before it.
      for (const auto& [name, text] : statement.options) colours.bind(name, colours.colour(text, statement.origin));
      continue;
    }
    const bool isPalette = statement.command() == "palette";
    if (!isPalette && statement.command() != "part") statement.expectCommand("model");
    const std::string name = statement.word(1, "the name");
    // Parts and models share one map and so cannot share a name; a palette may have the same name
    // as either.
    auto& known = isPalette ? palettes : definitions;
    if (known.contains(name))
      statement.refuse(fmt::format("already defined in {}", known.at(name).origin.file.string()));
    known.emplace(name, std::move(statement));
  }
}

Model ModelLibrary::build(const Order& order, const Origin& asker) const { return Builder(*this).build(order, asker); }

}  // namespace velmora::bake
