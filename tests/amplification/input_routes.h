#pragma once
// Every way outside bytes reach the started program: the datagram ports, and
// the files a user opens or that sit beside the program. Each route takes one
// input of any shape; the test measures the heap it costs, the benchmark the
// time it holds the loop.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/dialogs.h"
#include "platform/loop/event_loop.h"
#include "platform/net/sim_lan.h"

namespace amplification {

// The started program as a route reaches it.
struct Program {
  evloop::ManualLoop& loop;
  net::SimLan& lan;
  forms::ScriptedDialogs& dialogs;
  std::filesystem::path folder;
};

enum class Shape {
  LineBreaks,
  OneLongLine,
  ControlBytes,
  LoneLeadBytes,
  LargestNumbers,
  FormattedRuns,
  FormattedParagraphs,
  CostlyPicture
};
// The shapes every route but a picture's takes; the formatted ones only a
// route of formatted files. A picture route takes CostlyPicture alone: a
// small JPEG file whose decoding would hold hundreds of megabytes.
inline constexpr Shape kShapes[] = {Shape::LineBreaks, Shape::OneLongLine, Shape::ControlBytes,
                                    Shape::LoneLeadBytes, Shape::LargestNumbers};
const char* ShapeName(Shape shape);

struct Route {
  const char* name;
  // The largest input the route accepts, in bytes; for a file past its
  // limit, the file's size.
  size_t largest;
  // For a file: its name in the program folder (UTF-8), written before the
  // route runs; nullptr for a datagram.
  const char* file;
  // Sets up what the route needs (a receive option ticked); may be nullptr.
  void (*prepare)(Program& program);
  // Hands the input over (the file is already written): a datagram to its
  // port, a file to its loader's control.
  void (*deliver)(Program& program, const std::string& input);
  // One record of the largest numbers the route's fields take, repeated to
  // make that shape; nullptr for a generic record.
  std::string (*numbers)() = nullptr;
  // For a route that reads off the loop: whether its read is still in
  // flight; nullptr when it finishes on the loop.
  bool (*reading)() = nullptr;
  // For a route whose files may be formatted text: the largest file read
  // as such, formatting in runs as dense as a saved file has them (the
  // FormattedRuns shape); nullptr for a route of plain files. Such a route
  // also takes FormattedParagraphs: formatted text of nothing but paragraph ends.
  std::string (*formatted)() = nullptr;
  // Whether the file is a picture (its name ends in ".jpg").
  bool picture = false;
};

// kShapes, and the formatted shapes where the route has them.
std::vector<Shape> ShapesOf(const Route& route);

// Serves the loop until the route's read off the loop ended, each turn
// through turn (which runs the loop once): a turn follows a turn at once.
void UntilRead(const Route& route, const std::function<void()>& turn);
// Serves the loop until the route's read off the loop ended, sleeping in the
// loop's wait while the read runs, so that the reader has the core to
// itself; a read that does not end within ten minutes fails the case.
void AwaitRead(const Route& route, evloop::ManualLoop& loop);

const std::vector<Route>& Routes();

// The route's largest input of the shape.
std::string Input(const Route& route, Shape shape);

// Writes the route's file, when it has one; then prepares and delivers.
void WriteFile(Program& program, const Route& route, const std::string& input);

}  // namespace amplification
