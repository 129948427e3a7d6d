// The data function the host hands the plug-in: the host data library's,
// with the job's sketch named as the host resolved it.
#pragma once

#include <string>

#include "prf/src/Tools_YekWin/YekDll.h"

namespace host {

// While it lives, Data() answers as library does, except that the sketch
// request is answered with sketch (Windows form, CP932) when that is not
// empty: the data set names its sketch relative to its own folder, which
// the plug-in cannot know. One job at a time: a plain function carries no
// state of its own.
class SketchAnswer {
public:
  SketchAnswer(TGetYekDllData library, std::string sketch);
  SketchAnswer(const SketchAnswer&) = delete;
  SketchAnswer& operator=(const SketchAnswer&) = delete;
  ~SketchAnswer();

  TGetYekDllData Data() const;
};

}  // namespace host
