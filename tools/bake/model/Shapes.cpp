/*
 * Turns one shape statement into placed shapes, one for each position it lists. readShapes looks
 * the command up in a table that pairs it with a reader method, and runs that method for each
 * position. It then checks the sizes, limits the rounding and puts the scope's own placement
 * outermost, so the reader methods need do none of this.
 */
#include "model/Shapes.h"

namespace velmora::bake {
namespace {

constexpr float USUAL_ROUNDING = .1f;

struct ShapeReader {
  const Statement& statement;
  const Scope& scope;
  Vec position;

  const std::string& size() const { return statement.word(2, "the size"); }

  /// Turns the shape about its position, after laying its axis as the "along" option says.
  Placement placed() const {
    const std::string along = statement.option("along").value_or("z");
    if (along != "x" && along != "y" && along != "z") statement.refuse("\"along\" is x, y or z");
    const Vec lying = along == "x" ? Vec{90, 0, 90} : Vec{90, 0, 180};
    // Applied from right to left: the axis is laid first, then the statement's turn, then the move
    // to the position.
    return Placement{.origin = position} * scope.turn(statement) * Placement::turned(along == "z" ? Vec{} : lying);
  }

  Shape block(Form form) const {
    // Half the size is added outside placed(), so an unturned block has its low corner at the
    // position, yet turns about its centre. Size (2, 4, 6) at (1, 1, 0) is centred on (2, 3, 3).
    const Vec half = scope.vector(size(), statement) * .5f;
    return {form, Placement{.origin = half} * placed(), half};
  }
  Shape box() const { return block(Form::Box); }
  Shape gable() const { return block(Form::Gable); }

  Shape cylinder() const {
    // This move comes inside placed(), so the cylinder stands on its position and turns about its
    // base.
    const Vec rise{0, 0, scope.number(statement.word(3, "the height"), statement) / 2};
    return {Form::Cone, placed() * Placement{.origin = rise}, scope.pair(size(), statement) + rise};
  }

  Shape ball() const { return {Form::Egg, placed(), scope.vector(size(), statement)}; }

  Shape rod() const {
    // The far end is given from the near one, so that one statement can set several rods side by side.
    const Vec span = scope.vector(size(), statement);
    return {Form::Rod, Placement{.origin = position + span * .5f} * Placement::pointing(unit(span)),
            scope.pair(statement.word(3, "the radius"), statement) + Vec{0, 0, length(span) / 2}};
  }

  Shape disc(Form form, float depthShare) const {
    const Vec measures = scope.pair(size(), statement);
    // Measures 5 and 2 give (5, 5, 2) for a ring, whose tube radius is 2, and (5, 5, 1) for a
    // star, whose whole thickness is 2.
    return {form, placed(), {measures.x, measures.x, measures.y * depthShare}};
  }
  Shape ring() const { return disc(Form::Ring, 1); }
  Shape star() const { return disc(Form::Star, .5f); }
};

struct Syntax {
  std::string_view command;
  std::size_t words;
  Shape (ShapeReader::*read)() const;
};

constexpr Syntax SYNTAXES[] = {
    {"box", 3, &ShapeReader::box},   {"gable", 3, &ShapeReader::gable}, {"cyl", 4, &ShapeReader::cylinder},
    {"ball", 3, &ShapeReader::ball}, {"rod", 4, &ShapeReader::rod},     {"ring", 3, &ShapeReader::ring},
    {"star", 3, &ShapeReader::star},
};

const Syntax* syntaxOf(std::string_view command) { return std::ranges::find(SYNTAXES, command, &Syntax::command); }

}  // namespace

bool isShape(std::string_view command) { return syntaxOf(command) != std::end(SYNTAXES); }

// Call this only for a command that isShape accepts: any other finds the end of the table, where
// there is no entry to read.
std::size_t wordsOfShape(std::string_view command) { return syntaxOf(command)->words; }

std::vector<Shape> readShapes(const Statement& statement, const Scope& scope) {
  statement.allowOptions({"r", "turn", "along"});
  const auto rounding = statement.option("r");
  std::vector<Shape> shapes;
  for (const Vec position : scope.positions(statement.word(1, "the position"), statement)) {
    Shape shape = (ShapeReader{statement, scope, position}.*syntaxOf(statement.command())->read)();
    if (smallest(shape.half) <= 0) statement.refuse("every size must be above 0");
    // The rounding is taken out of the shape's size, so it may not exceed the smallest half
    // extent: a slab of half thickness .05 gets .05 instead of .1.
    shape.round = std::min(rounding ? scope.number(*rounding, statement) : USUAL_ROUNDING, smallest(shape.extent()));
    shape.placement = scope.placement * shape.placement;
    shapes.push_back(shape);
  }
  return shapes;
}

}  // namespace velmora::bake
