// The data function the host hands the plug-in: the host data library's,
// with the job's sketch named as the host found it.
#pragma once

#include <string>

#include "prf/src/Tools_YekWin/YekDll.h"

namespace host {

// While it lives, Data() answers as library does, except that the sketch
// request is answered with sketch (CP932): the name of the host folder's
// copy of the sketch the host found, which the plug-in finds in the sketch
// folder of the data set's folder, or empty when the sketch does not print.
// So the plug-in draws the files the host found and checked. One job at a
// time: a plain function carries no state of its own.
class SketchAnswer {
public:
  SketchAnswer(TGetYekDllData library, std::string sketch);
  SketchAnswer(const SketchAnswer&) = delete;
  SketchAnswer& operator=(const SketchAnswer&) = delete;
  ~SketchAnswer();

  TGetYekDllData Data() const;
};

}  // namespace host
