/*
 * Routes the plug-in's data function through AnswerWithSketch, which reads the library and sketch
 * from namespace state that the constructor sets and the destructor clears; a second instance
 * overwrites that state.
 */
#include "host/app/SketchAnswer.h"

#include <utility>

#include "prf/src/Tools_YekWin/YekHost.h"

namespace host {

namespace {

TGetYekDllData gLibrary = nullptr;
std::string gSketch;

int32_t AnswerWithSketch(TYekDll* request) {
  const int32_t result = gLibrary(request);
  constexpr int32_t kAnswered = 0;
  // Only a sketch-folder request that the library answered gets the sketch, so other results pass
  // through unchanged.
  if (result == kAnswered && request->Code == YekCode::DataSet && request->SubCode == YekDataSetSub::SketchFolder)
    SetYekText(*request, gSketch);
  return result;
}

}  // namespace

SketchAnswer::SketchAnswer(TGetYekDllData library, std::string sketch) {
  gLibrary = library;
  gSketch = std::move(sketch);
}

SketchAnswer::~SketchAnswer() {
  gLibrary = nullptr;
  gSketch.clear();
}

TGetYekDllData SketchAnswer::Data() const { return &AnswerWithSketch; }

}  // namespace host
