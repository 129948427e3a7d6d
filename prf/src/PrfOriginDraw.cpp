// The plug-in object's sheet set-up: binding the drawing canvas to the host's
// device, the zoom and origin of a page's sheet, recording a sheet into a
// page drawing file, and the overlay and sketch services of the drawers.
#include <iterator>

#include "lib/drawing/DrawTools.h"
#include "lib/drawing/UnDrawMarginLimitedBox.h"
#include "platform/desktop/MessageBox.h"
#include "platform/files/FileSystem.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Recording.h"
#include "platform/rtl/Errors.h"
#include "prf/src/HostFileNotes.h"
#include "prf/src/PrfOrigin.h"

namespace {

// A recording made without a device of the host's draws through one of the
// output paper's size at 254 pixels per inch, so that a device pixel is
// 0.1 mm as in the records.
constexpr int kReferenceDpi = 254;

// The sketch box's scale for the size steps 0 to 5.
constexpr double kSketchSizeFactors[] = {0.5, 0.6, 0.7, 0.8, 0.9, 1.0};

// Ends the drawing of a sketch file however it ends: the canvas's font and
// unit reset and its zoom as it was before, the sketch's item colours gone.
class TSketchDrawScope {
public:
  explicit TSketchDrawScope(TPrfOrigin& prf) : prf_(prf), zoom_(prf.DrawCanvas->Zoom) {}
  ~TSketchDrawScope() {
    prf_.DrawCanvas->ResetFont();
    prf_.DrawCanvas->SetUnit(1);
    prf_.DrawCanvas->SetZoom(zoom_);
    prf_.SketchRef->ClearItemColors();
    prf_.SketchColors.Clear();
  }
  TSketchDrawScope(const TSketchDrawScope&) = delete;
  TSketchDrawScope& operator=(const TSketchDrawScope&) = delete;

private:
  TPrfOrigin& prf_;
  const double zoom_;
};

int32_t PaperSizeOfPage(const TFrmOrigin& page) { return page.PrintPaperCode(); }

// Says once, when its first sheet is drawn, that a page prints without its
// pre-printed form.
void SayMissingOverlay(TFrmOrigin& page) {
  if (page.MissingOverlay.empty()) return;
  SayHostFile("the overlay file", page.MissingOverlay, "is not printed: it is missing or not a regular file");
  page.MissingOverlay.clear();
}

// The zoom that fits the page's form paper onto its print paper.
double PageFitZoom(const TFrmOrigin& page) { return PaperFitZoom(page.PaperCode(), PaperSizeOfPage(page)); }

// The printable-area marks of the papers that have them; the fixed-layout
// plug-in has none for A3 and A4 portrait.
void DrawPaperMarginBox(TExtCanvas& canvas, int32_t paperCode, bool fixedLayout) {
  if (fixedLayout && (paperCode == 3 || paperCode == 4)) return;
  switch (paperCode) {
    case 67: DrawMarginLimitedBoxA3L(canvas); break;
    case 76: DrawMarginLimitedBoxB4L(canvas); break;
    case 68: DrawMarginLimitedBoxA4L(canvas); break;
    case 3: DrawMarginLimitedBoxA3(canvas); break;
    case 12: DrawMarginLimitedBoxB4(canvas); break;
    case 4: DrawMarginLimitedBoxA4(canvas); break;
    default: break;
  }
}

// Zoom and origin for a print adjustment at a base scale: the origin moves
// by the offsets divided by the scale at which the form is printed.
void SetZoomAndOrigin(TExtCanvas& canvas, double base, double magnification, double fitZoom, double x, double y) {
  canvas.SetZoom(base * magnification);
  const double scale = fitZoom * base;
  TDblPoint old;
  canvas.SetOrigin(old, x / scale, y / scale);
}

// Binds the canvas to a device of reference resolution while it is bound to
// no device of the host, for the time of one recording.
class TReferenceBinding {
public:
  TReferenceBinding(TExtCanvas& canvas, int32_t paperCode)
      : canvas_(canvas),
        device_(rtl::gfx::ScreenCaps(PaperSizeOf(paperCode).cx, PaperSizeOf(paperCode).cy, kReferenceDpi)),
        context_(device_),
        bound_(canvas.Canvas == nullptr) {
    if (bound_) canvas_.BeginDraw(context_);
  }
  ~TReferenceBinding() {
    if (bound_) canvas_.EndDraw();
  }
  TReferenceBinding(const TReferenceBinding&) = delete;
  TReferenceBinding& operator=(const TReferenceBinding&) = delete;

private:
  TExtCanvas& canvas_;
  rtl::gfx::TRecordingDevice device_;
  rtl::gfx::TDeviceContext context_;
  bool bound_;
};

}  // namespace

void TPrfOrigin::BeginPage(rtl::gfx::TDeviceContext* dc, int32_t page, double magnification) {
  if (IsEmpty()) return;
  rtl::Assert(dc != nullptr, "No device context to draw on");
  const TFrmOrigin* form = FindPage(page & 0xFF);
  const double fitZoom = form ? PageFitZoom(*form) : 1;
  ScreenCanvas = dc;
  if (magnification != 0)
    DrawCanvas->BeginDraw(*dc);
  else
    DrawCanvas->BeginPrint(*dc);
  Magnification = magnification != 0 ? magnification : fitZoom;
}

void TPrfOrigin::DrawPage(int32_t page, int32_t) {
  if (IsEmpty()) return;
  CurrentPage = page;
  TFrmOrigin* form = FindPage(page);
  if (!form) return;
  rtl::Assert(DrawCanvas->Canvas != nullptr, "A sheet is drawn only between BeginPage and EndPage");
  SayMissingOverlay(*form);
  sheetFills_.clear();
  TExCvDrawParts& canvas = *DrawCanvas;
  canvas.SetPen(kNoColor, 0, 0, 4);
  canvas.SetBrush(0xFFFFFF, 0);
  canvas.ResetFont();
  canvas.SetUnit(1);

  const int32_t code = form->PaperCode();
  const double fitZoom = PaperFitZoom(code, PaperSizeOfPage(*form));
  if (IsDrawMarginLimitedBox()) {
    const TPrintAdjust& adjust = form->DefaultAdjust;
    SetZoomAndOrigin(canvas, adjust.Ratio, Magnification, fitZoom, adjust.X, adjust.Y);
    DrawPaperMarginBox(canvas, code, IsFixedLayout());
  }
  const TPrintAdjust& adjust = form->Adjust;
  if (IsFixedLayout())
    SetZoomAndOrigin(canvas, adjust.Ratio, Magnification, fitZoom, adjust.X, adjust.Y);
  else
    SetZoomAndOrigin(canvas, form->Magnify() * adjust.Ratio, Magnification, fitZoom, form->HorzOfs() + adjust.X,
                     form->VertOfs() + adjust.Y);
}

void TPrfOrigin::EndPage() {
  if (IsEmpty()) return;
  DrawCanvas->EndDraw();
  ScreenCanvas = nullptr;
  sheetFills_.clear();
}

bool TPrfOrigin::IsPrinting() { return DrawCanvas && DrawCanvas->IsPrinting(); }

void TPrfOrigin::DrawPageInto(int32_t page, int32_t sheet, const std::string& title, const std::string& fileName) {
  if (IsEmpty()) return;
  const TFrmOrigin* form = FindPage(page);
  if (!form) return;
  TExCvDrawParts& canvas = *DrawCanvas;
  TReferenceBinding binding(canvas, PaperSizeOfPage(*form));
  canvas.SetZoom(1);
  TDblPoint old;
  canvas.SetOrigin(old, 0, 0);
  canvas.BeginRecord(form->PaperCode(), PaperSizeOfPage(*form), fileName, title);
  PageExportActive = true;
  try {
    DrawPage(page, sheet);
  } catch (...) {
    // A sheet that could not be drawn whole leaves no page drawing file.
    PageExportActive = false;
    canvas.EndRecord();
    rtl::DeleteFile(fileName);
    throw;
  }
  PageExportActive = false;
  canvas.EndRecord();
}

bool TPrfOrigin::DrawFormOverlay(const rtl::TStringList& lines) {
  if (lines.Count() == 0) {
    rtl::desktop::ShowMessageBox(rtl::desktop::MsgKind::Error, "",
                                 "フォーム情報ファイルが見つかりません。\r\nシステムを再インストールして下さい。",
                                 rtl::desktop::mbOK);
    return false;
  }
  DrawCanvas->SetPen(0, 1, kDashSolid, 4);
  DrawCanvas->SetBrush(0xFFFFFF, 1);
  DrawCanvas->ResetFont();
  return Overlay->Draw(lines, *DrawCanvas, TitleFontName);
}

void TPrfOrigin::DrawSketch(double left, double top, double right, double bottom) {
  const TExtStringList& settings = CommonSettings();
  if (settings.GetValue("RM") == "True") {
    const int32_t step = settings.ReadInteger("RW", 5);
    if (step < 0 || step >= static_cast<int32_t>(std::size(kSketchSizeFactors)))
      throw rtl::ESettingsError("略図の大きさは0から5の範囲で設定して下さい。");
    const double factor = kSketchSizeFactors[step];
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    const double halfWidth = (right - left) * factor / 2, halfHeight = (bottom - top) * factor / 2;
    left = cx - halfWidth;
    right = cx + halfWidth;
    top = cy - halfHeight;
    bottom = cy + halfHeight;
  }
  DrawLoadedSketch(left, top, right, bottom);
}

void TPrfOrigin::DrawLoadedSketch(double left, double top, double right, double bottom) {
  const TExtStringList& settings = CommonSettings();
  if (settings.IntValue0("KF") == 0 || settings.GetValue("RK") != "True") {
    SketchRef->ClearItemColors();
    SketchColors.Clear();
  }
  const TSketchDrawScope scope(*this);
  const int32_t colorMode = settings.IntValue0("RC");
  const bool fitToContents = settings.GetValue("RM") == "True";
  SketchRef->SetFitToContents(fitToContents);
  SketchRef->SetColorMode(colorMode);
  if (DrawCanvas->Recording) {
    DrawCanvas->FigureFitToContents = fitToContents;
    DrawCanvas->FigureColorMode = colorMode;
    DrawCanvas->FigureItemColors = &SketchColors;
    DrawCanvas->RecordFigure(SketchRef->SketchFileName, left, top, right, bottom);
  } else {
    SketchRef->Draw(*DrawCanvas, left, top, right, bottom);
  }
}
