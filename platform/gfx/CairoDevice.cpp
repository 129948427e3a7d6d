#include "platform/gfx/CairoDevice.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/gfx/CairoText.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/NoMemory.h"

namespace rtl::gfx {

namespace {

enum class Kind { Pdf, Svg, Image };

// Device pixel (x, y) has its centre at (x + 0.5, y + 0.5): a one-pixel pen
// through the centres lights exactly the pixels named.
double C(int v) { return v + 0.5; }

// Strokes the current path, kept when preserve is set. Cairo's vector
// surfaces write a stroke made under a scaled transform inside a transform
// of its own ("q … cm … Q" in PDF). The path is already in device space,
// so under a uniform scale the stroke is made under the identity, with
// width and dashes scaled as the transform would scale them: the same line,
// and only the path written.
void StrokeInDeviceSpace(cairo_t* c, bool preserve) {
  cairo_matrix_t m;
  cairo_get_matrix(c, &m);
  const double s = m.xx;
  const auto stroke = [c, preserve] { preserve ? cairo_stroke_preserve(c) : cairo_stroke(c); };
  if (m.xy != 0 || m.yx != 0 || m.yy != s || s <= 0 || s == 1) return stroke();
  const double width = cairo_get_line_width(c);
  const int count = cairo_get_dash_count(c);
  std::vector<double> dashes(static_cast<size_t>(count)), scaled;
  double offset = 0;
  cairo_get_dash(c, dashes.data(), &offset);
  for (double d : dashes) scaled.push_back(d * s);
  cairo_identity_matrix(c);
  cairo_set_line_width(c, width * s);
  cairo_set_dash(c, scaled.data(), count, offset * s);
  stroke();
  cairo_set_matrix(c, &m);
  cairo_set_line_width(c, width);
  cairo_set_dash(c, dashes.data(), count, offset);
}

// A polyline through the centres of its pixels, both ends moved back by
// back along their segments.
void AddPolyline(cairo_t* c, std::span<const Point> points, double back) {
  // The centre of pixel at, moved back along the direction from -> to.
  auto end = [back](Point at, Point from, Point to) {
    double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
    return len == 0 ? PointF{C(at.x), C(at.y)} : PointF{C(at.x) - back * dx / len, C(at.y) - back * dy / len};
  };
  const size_t n = points.size();
  PointF first = end(points[0], points[0], points[1]), last = end(points[n - 1], points[n - 2], points[n - 1]);
  cairo_move_to(c, first.x, first.y);
  for (size_t i = 1; i + 1 < n; ++i) cairo_line_to(c, C(points[i].x), C(points[i].y));
  cairo_line_to(c, last.x, last.y);
}

void AddPolygon(cairo_t* c, std::span<const Point> points) {
  cairo_move_to(c, C(points[0].x), C(points[0].y));
  for (Point p : points.subspan(1)) cairo_line_to(c, C(p.x), C(p.y));
  cairo_close_path(c);
}

// cairo's dashes for a dash pattern from where it stands: lengths drawn
// and skipped in turn, the first drawn, and the offset into them; no
// lengths for a solid pattern. Wide dashes reach half a pixel past both
// ends, so each drawn length takes a pixel from the gap after it.
struct CairoDashes {
  std::vector<double> lengths;
  double offset = 0;
};

std::optional<CairoDashes> CairoDashesOf(const DashPattern& p, bool wide) {
  const std::vector<double>& s = p.segments;
  const size_t n = s.size();
  // The lengths start with a drawn segment that follows a gap.
  size_t first = 0;
  while (first < n && !(s[first] > 0 && s[(first + n - 1) % n] < 0)) ++first;
  if (first == n) return s[0] > 0 ? std::optional<CairoDashes>(CairoDashes{}) : std::nullopt;
  CairoDashes d;
  double period = 0, skipped = 0, at = p.phase;
  for (size_t i = 0; i < n; ++i) {
    period += std::fabs(s[i]);
    if (i < first) skipped += std::fabs(s[i]);
    if (int(i) < p.index) at += std::fabs(s[i]);
  }
  for (size_t j = 0; j < n; ++j) {
    const double v = s[(first + j) % n];
    if (j > 0 && (v > 0) == (s[(first + j - 1) % n] > 0))
      d.lengths.back() += std::fabs(v);
    else
      d.lengths.push_back(std::fabs(v));
  }
  d.offset = std::fmod(at - skipped + period, period);
  for (size_t j = 0; wide && j + 1 < d.lengths.size(); j += 2) {
    const double t = std::min(1.0, d.lengths[j + 1]);
    d.lengths[j] += t;
    d.lengths[j + 1] -= t;
  }
  return d;
}

// Every segment runs across or down the page.
bool Upright(std::span<const Point> points) {
  for (size_t i = 0; i + 1 < points.size(); ++i)
    if (points[i].x != points[i + 1].x && points[i].y != points[i + 1].y) return false;
  return true;
}

// What a gathered path is stroked with: colour, width, ends and joins,
// cairo's dashes (none for solid lines) and the clip. Upright lines are
// gathered apart from slanted ones: PDF viewers snap the hairlines of a
// path to whole pixels only when all its segments are upright.
struct StrokePen {
  Color color = kBlack;
  int width = 1;
  cairo_line_cap_t cap = CAIRO_LINE_CAP_BUTT;
  cairo_line_join_t join = CAIRO_LINE_JOIN_MITER;
  std::vector<double> dashes;
  double offset = 0;
  std::optional<Rect> clip;
  bool upright = true;

  void Apply(cairo_t* c) const {
    SetColor(c, color);
    cairo_set_line_width(c, width);
    cairo_set_line_cap(c, cap);
    cairo_set_line_join(c, join);
    cairo_set_dash(c, dashes.data(), static_cast<int>(dashes.size()), offset);
  }
  friend bool operator==(const StrokePen&, const StrokePen&) = default;
};

// The creation date a PDF file records when SOURCE_DATE_EPOCH (seconds
// since 1970, UTC) asks for reproducible output: that time in ISO 8601.
// None when the variable is unset or empty: cairo records the time of the
// run. EConvertError when it is not such a number of seconds.
std::optional<std::string> SourceDate() {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (!epoch || !*epoch) return std::nullopt;
  const std::string_view text(epoch);
  long long seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  std::tm utc{};
  const time_t t = static_cast<time_t>(seconds);
  char date[32];
  if (error != std::errc() || end != text.data() + text.size() || seconds < 0 || !gmtime_r(&t, &utc) ||
      utc.tm_year > 9999 - 1900 || std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%SZ", &utc) == 0)
    throw EConvertError("環境変数 SOURCE_DATE_EPOCH の値が秒数ではありません。");
  return date;
}

// Dash patterns of one-pixel styled pens, in pixels.
std::vector<double> DashesOf(PenStyle style) {
  switch (style) {
    case PenStyle::Dash: return {18, 6};
    case PenStyle::Dot: return {3, 3};
    case PenStyle::DashDot: return {9, 6, 3, 6};
    case PenStyle::DashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
  }
}

// A picture whose pixels are written directly: one cairo could not make
// has none, which is never written to.
cairo_surface_t* NewImage(cairo_format_t format, int width, int height) {
  cairo_surface_t* image = cairo_image_surface_create(format, width, height);
  const cairo_status_t status = cairo_surface_status(image);
  if (status == CAIRO_STATUS_SUCCESS) return image;
  cairo_surface_destroy(image);
  if (status == CAIRO_STATUS_NO_MEMORY) NoMemory();
  throw EDrawingFailed(cairo_status_to_string(status));
}

// An 8 x 8 cell of a hatch, grown with the resolution so that hatches look
// alike on screen and paper: the brush colour on transparent or background.
cairo_pattern_t* HatchPattern(BrushStyle style, Color color, Color background, int cell) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cell, cell);
  cairo_t* cr = cairo_create(s);
  if (background != kNoColor) {
    SetColor(cr, background);
    cairo_paint(cr);
  }
  SetColor(cr, color);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  const double w = std::max(1, cell / 8), h = cell / 2.0;
  cairo_set_line_width(cr, w);
  bool horizontal = style == BrushStyle::Horizontal || style == BrushStyle::Cross;
  bool vertical = style == BrushStyle::Vertical || style == BrushStyle::Cross;
  bool fdiag = style == BrushStyle::FDiagonal || style == BrushStyle::DiagCross;
  bool bdiag = style == BrushStyle::BDiagonal || style == BrushStyle::DiagCross;
  if (horizontal) cairo_rectangle(cr, 0, h, cell, w);
  if (vertical) cairo_rectangle(cr, h, 0, w, cell);
  cairo_fill(cr);
  for (int k = -1; k <= 1; ++k) {
    if (fdiag) {  // top left to bottom right
      cairo_move_to(cr, k * cell, 0);
      cairo_line_to(cr, (k + 1) * cell, cell);
    }
    if (bdiag) {  // bottom left to top right
      cairo_move_to(cr, k * cell, cell);
      cairo_line_to(cr, (k + 1) * cell, 0);
    }
  }
  cairo_stroke(cr);
  cairo_destroy(cr);
  cairo_pattern_t* p = cairo_pattern_create_for_surface(s);
  cairo_surface_destroy(s);
  cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
  return p;
}

// The result of a raster operation on pen colour p and destination d.
uint32_t Mix(RasterOp op, uint32_t p, uint32_t d) {
  switch (op) {
    case RasterOp::Black: return 0;
    case RasterOp::White: return ~0u;
    case RasterOp::Nop: return d;
    case RasterOp::Not: return ~d;
    case RasterOp::Copy: return p;
    case RasterOp::NotCopy: return ~p;
    case RasterOp::MergePenNot: return p | ~d;
    case RasterOp::MaskPenNot: return p & ~d;
    case RasterOp::MergeNotPen: return ~p | d;
    case RasterOp::MaskNotPen: return ~p & d;
    case RasterOp::Merge: return p | d;
    case RasterOp::NotMerge: return ~(p | d);
    case RasterOp::Mask: return p & d;
    case RasterOp::NotMask: return ~(p & d);
    case RasterOp::Xor: return p ^ d;
    case RasterOp::NotXor: return ~(p ^ d);
  }
  return p;
}

// The file a surface writes, through the surface's stream function in
// pieces of a buffer, so that every failed write (a full disk) is seen.
class FileSink {
public:
  explicit FileSink(const std::string& path) : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)) {
    if (fd_ < 0) throw EInOutError(std::strerror(errno));
  }
  // Without Close, what is written stays unchecked (a destructor does not throw).
  ~FileSink() {
    if (fd_ < 0) return;
    Flush();
    ::close(fd_);
  }
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;

  static cairo_status_t Write(void* closure, const unsigned char* data, unsigned int length) {
    auto* sink = static_cast<FileSink*>(closure);
    sink->buffer_.append(reinterpret_cast<const char*>(data), length);
    if (sink->buffer_.size() >= kBufferSize) sink->Flush();
    return sink->error_ == 0 ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
  }

  // Writes out the buffer, then throws EInOutError with the cause of the
  // first failed write, or with the surface's own fault when its status is
  // not a success.
  void Check(cairo_status_t status) {
    Flush();
    if (error_ != 0) throw EInOutError(std::strerror(error_));
    if (status != CAIRO_STATUS_SUCCESS) throw EInOutError(cairo_status_to_string(status));
  }
  // Checks as above, then closes the file.
  void Close(cairo_status_t status) {
    Check(status);
    if (::close(std::exchange(fd_, -1)) != 0) throw EInOutError(std::strerror(errno));
  }

private:
  static constexpr size_t kBufferSize = 1 << 16;

  void Flush() {
    std::string_view rest = buffer_;
    while (!rest.empty() && error_ == 0) {
      ssize_t n = ::write(fd_, rest.data(), rest.size());
      if (n < 0 && errno != EINTR) error_ = errno;
      if (n > 0) rest.remove_prefix(static_cast<size_t>(n));
    }
    buffer_.clear();
  }

  int fd_;
  int error_ = 0;
  std::string buffer_;
};

// Names a picture by its contents (a 64-bit FNV-1a hash of its size and
// pixels), so that the PDF surface embeds equal pictures once.
void SetContentId(cairo_surface_t* image, int width, int height, const unsigned char* data, int stride) {
  uint64_t hash = 14695981039346656037u;
  const auto add = [&hash](const unsigned char* bytes, size_t n) {
    for (size_t i = 0; i < n; ++i) hash = (hash ^ bytes[i]) * 1099511628211u;
  };
  const int size[2] = {width, height};
  add(reinterpret_cast<const unsigned char*>(size), sizeof size);
  for (int y = 0; y < height; ++y) add(data + static_cast<size_t>(y) * stride, static_cast<size_t>(width) * 4);
  char id[32];
  const int length = std::snprintf(id, sizeof id, "lqn-%016llx", static_cast<unsigned long long>(hash));
  auto* copy = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(length)));
  std::memcpy(copy, id, static_cast<size_t>(length));
  if (cairo_surface_set_mime_data(image, CAIRO_MIME_TYPE_UNIQUE_ID, copy, static_cast<unsigned long>(length), std::free,
                                  copy) != CAIRO_STATUS_SUCCESS)
    std::free(copy);
}

}  // namespace

struct TCairoDevice::Impl {
  Kind kind;
  DeviceCaps caps;
  std::unique_ptr<FileSink> file;  // PDF and SVG
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  bool finished = false;
  // The first refusal of a drawing on a context of the page's own, which
  // the page's context does not keep.
  cairo_status_t refused = CAIRO_STATUS_SUCCESS;
  // A page gets its white paper with its first drawing (or when a picture
  // is read): raster operations on vector pages then mix with white too,
  // and a PDF page ended last adds no empty page.
  bool paperPending = true;
  // Vector pages draw at the page's transform, set when the page gets its
  // paper, and keep a clip until a drawing asks for another. Lines are
  // gathered into one path while they share what they are stroked with;
  // the path is stroked when anything else is drawn or the page ends.
  std::optional<Rect> clip;
  std::optional<StrokePen> gathered;

  ~Impl() {
    if (cr && gathered && !finished) StrokeInDeviceSpace(cr, false);
    if (cr) cairo_destroy(cr);
    if (surface) {
      cairo_surface_finish(surface);
      cairo_surface_destroy(surface);
    }
  }

  bool Vector() const { return kind != Kind::Image; }

  // Device pixels to surface units: the printable area starts at the
  // physical offsets; vector surfaces count in points.
  void DeviceTransform(cairo_t* c) const {
    if (Vector()) cairo_scale(c, 72.0 / caps.logPixelsX, 72.0 / caps.logPixelsY);
    cairo_translate(c, caps.physicalOffsetX, caps.physicalOffsetY);
  }

  // Cairo keeps the first error of a context and ignores every drawing
  // after it: one look at the end of a page finds any refusal on the page.
  void CheckDrawn() {
    const cairo_status_t status = refused != CAIRO_STATUS_SUCCESS ? refused : cairo_status(cr);
    if (status == CAIRO_STATUS_NO_MEMORY) NoMemory();
    if (status != CAIRO_STATUS_SUCCESS) throw EDrawingFailed(cairo_status_to_string(status));
  }

  void Paper() {
    if (!paperPending) return;
    if (Vector()) {
      cairo_reset_clip(cr);
      clip.reset();
    }
    Clear();
    paperPending = false;
    if (Vector()) {
      cairo_identity_matrix(cr);
      DeviceTransform(cr);
    }
  }

  void UseClip(const std::optional<Rect>& r) {
    if (r == clip) return;
    cairo_reset_clip(cr);
    if (r) {
      cairo_rectangle(cr, r->left, r->top, r->Width(), r->Height());
      cairo_clip(cr);
    }
    clip = r;
  }

  // The path gathered so far, stroked.
  void EndStroke() {
    if (!gathered) return;
    StrokeInDeviceSpace(cr, false);
    gathered.reset();
  }

  // The vector page's context, ready for a path to be stroked with pen:
  // the path gathered so far goes on unless it is stroked otherwise.
  cairo_t* Gather(const StrokePen& pen) {
    if (gathered == pen) return cr;
    EndStroke();
    Paper();
    UseClip(pen.clip);
    pen.Apply(cr);
    gathered = pen;
    return cr;
  }

  void Clear() {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_restore(cr);
  }

  // Draws with the state's clip and raster operation: on a vector page at
  // its transform, on a picture with the transform and clip set up around
  // the drawing.
  void Draw(const DrawState& state, const std::function<void(cairo_t*, RasterOp)>& draw) {
    if (finished || state.rop == RasterOp::Nop) return;
    EndStroke();
    Paper();
    if (Vector()) {
      UseClip(state.clip);
      if (state.rop == RasterOp::Copy) return draw(cr, RasterOp::Copy);
      cairo_save(cr);
      bool difference = state.rop == RasterOp::Xor || state.rop == RasterOp::NotXor || state.rop == RasterOp::Not;
      if (difference) cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
      draw(cr, state.rop);
      cairo_restore(cr);
      return;
    }
    if (state.rop == RasterOp::Copy) return DrawOn(cr, state, RasterOp::Copy, draw);
    MixRaster(state, draw);
  }

  // Sets up transform and clip on a picture's context, draws, and restores.
  void DrawOn(cairo_t* c, const DrawState& state, RasterOp op,
              const std::function<void(cairo_t*, RasterOp)>& draw) const {
    cairo_save(c);
    DeviceTransform(c);
    if (state.clip) {
      const Rect& r = *state.clip;
      cairo_rectangle(c, r.left, r.top, r.Width(), r.Height());
      cairo_clip(c);
    }
    draw(c, op);
    cairo_restore(c);
  }

  // Raster operations on a picture: the figure is drawn without smoothing
  // onto a clear layer, then every pixel it covers is mixed into the page.
  void MixRaster(const DrawState& state, const std::function<void(cairo_t*, RasterOp)>& draw) {
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    cairo_surface_t* layer = NewImage(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* c = cairo_create(layer);
    cairo_set_antialias(c, CAIRO_ANTIALIAS_NONE);
    DrawOn(c, state, RasterOp::Copy, draw);
    if (refused == CAIRO_STATUS_SUCCESS) refused = cairo_status(c);
    cairo_destroy(c);
    cairo_surface_flush(layer);
    cairo_surface_flush(surface);
    const int ls = cairo_image_surface_get_stride(layer), ds = cairo_image_surface_get_stride(surface);
    unsigned char* lp = cairo_image_surface_get_data(layer);
    unsigned char* dp = cairo_image_surface_get_data(surface);
    for (int y = 0; y < h; ++y) {
      auto* src = reinterpret_cast<uint32_t*>(lp + y * ls);
      auto* dst = reinterpret_cast<uint32_t*>(dp + y * ds);
      for (int x = 0; x < w; ++x)
        if ((src[x] >> 24) >= 0x80) dst[x] = Mix(state.rop, src[x], dst[x]) & 0xFFFFFF;
    }
    cairo_surface_mark_dirty(surface);
    cairo_surface_destroy(layer);
  }

  int HatchCell() const { return std::max(8, static_cast<int>(std::lround(8.0 * caps.logPixelsX / 96))); }

  // Colour of the pen or brush under a raster operation that vector
  // surfaces show by a fixed colour or a difference.
  static Color Shown(RasterOp op, Color c) {
    switch (op) {
      case RasterOp::Black: return kBlack;
      case RasterOp::White:
      case RasterOp::Not: return kWhite;
      default: return c;
    }
  }

  void Fill(cairo_t* c, const DrawState& s, RasterOp op) const {
    if (s.brush.IsClear()) return;
    Color color = Shown(op, s.brush.color);
    if (s.brush.style == BrushStyle::Solid) {
      SetColor(c, color);
      cairo_fill_preserve(c);
      return;
    }
    cairo_pattern_t* p = HatchPattern(s.brush.style, color, s.background, HatchCell());
    cairo_set_source(c, p);
    cairo_fill_preserve(c);
    cairo_pattern_destroy(p);
  }

  void Stroke(cairo_t* c, const DrawState& s, RasterOp op) const {
    if (s.pen.style == PenStyle::Null || s.pen.color == kNoColor) return;
    cairo_set_line_width(c, s.pen.width);
    bool thick = s.pen.width > 1;
    cairo_set_line_cap(c, thick ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(c, thick ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    std::vector<double> dashes = thick ? std::vector<double>{} : DashesOf(s.pen.style);
    cairo_set_dash(c, nullptr, 0, 0);
    if (!dashes.empty() && s.background != kNoColor) {
      SetColor(c, Shown(op, s.background));
      StrokeInDeviceSpace(c, true);
    }
    if (!dashes.empty()) cairo_set_dash(c, dashes.data(), static_cast<int>(dashes.size()), 0);
    SetColor(c, Shown(op, s.pen.color));
    StrokeInDeviceSpace(c, true);
  }

  // The dashes the walk cuts, each drawn as Polyline and Polygon draw it:
  // a line of a one-pixel pen, or a quad filled and edged with one.
  void CutDashes(cairo_t* c, std::span<const Point> points, const DashPattern& dashes, const DrawState& s,
                 RasterOp op) const {
    DrawState piece = s;
    piece.pen.width = 1;
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    DashPattern walk = dashes;
    WalkDashes(points, s.pen.width, DashArea(caps), walk, [&](std::span<const Point> dash) {
      if (dash.size() == 2) {
        AddPolyline(c, dash, 0.5);
      } else {
        AddPolygon(c, dash);
        Fill(c, piece, op);
      }
      Stroke(c, piece, op);
      cairo_new_path(c);
    });
  }

  // A polyline of a pen stroked in one go where it can be: lines of a
  // one-pixel pen, of a styled one but with an opaque background, and
  // other raster operations than a plain copy end the gathered path.
  std::optional<StrokePen> PolylinePen(std::span<const Point> points, const DrawState& s) const {
    if (!Vector() || s.rop != RasterOp::Copy || s.pen.style == PenStyle::Null || s.pen.color == kNoColor)
      return std::nullopt;
    StrokePen pen;
    pen.color = s.pen.color;
    pen.width = s.pen.width;
    if (s.pen.width > 1) {
      pen.cap = CAIRO_LINE_CAP_ROUND;
      pen.join = CAIRO_LINE_JOIN_ROUND;
    } else {
      pen.dashes = DashesOf(s.pen.style);
      if (!pen.dashes.empty() && s.background != kNoColor) return std::nullopt;
    }
    pen.clip = s.clip;
    pen.upright = Upright(points);
    return pen;
  }

  // The dashed polyline as paths stroked with cairo's dashing where the
  // walk's dashes lie: a one-pixel dash from its first pixel to before its
  // last, a wide one half a pixel past both ends and, for an even width,
  // half a pixel toward the side of its extra pixel. A polyline wholly
  // within the dash area is one path through the centres of its corner
  // pixels, its dashes running on round the corners, which places every
  // dash as the walk does but at the corners, where the path turns within
  // the corner pixel; one of an even width (its extra pixel changing sides
  // with the direction), and one reaching past the dash area, is a path a
  // segment. Each path goes to stroke with its pen.
  void DashedPaths(std::span<const Point> points, const DashPattern& dashes, const DrawState& s, RasterOp op,
                   const std::function<void(const StrokePen&, const std::function<void(cairo_t*)>&)>& stroke) const {
    const int w = s.pen.width;
    const bool wide = w > 1;
    const std::optional<Rect> area = DashArea(caps);
    StrokePen pen;
    pen.color = Shown(op, s.pen.color);
    pen.width = w;
    pen.clip = s.clip;
    pen.upright = Upright(points);
    bool whole = !(wide && w % 2 == 0);
    for (size_t i = 0; whole && i + 1 < points.size(); ++i) {
      const DashEdge e = MeasureDashEdge(points[i], points[i + 1], area);
      whole = e.length == 0 || (e.from == 0 && e.to == e.length);
    }
    if (whole) {
      // The corners without the segments of no length.
      std::vector<Point> corners{points[0]};
      for (Point p : points.subspan(1))
        if (!(p == corners.back())) corners.push_back(p);
      if (corners.size() < 2) return;
      const std::optional<CairoDashes> d = CairoDashesOf(dashes, wide);
      if (!d) return;
      pen.dashes = d->lengths;
      pen.offset = d->offset;
      stroke(pen, [&](cairo_t* c) {
        const size_t n = corners.size();
        const DashEdge first = MeasureDashEdge(corners[0], corners[1], std::nullopt);
        const DashEdge last = MeasureDashEdge(corners[n - 2], corners[n - 1], std::nullopt);
        const double beyond = wide ? 0.5 : -0.5;
        cairo_move_to(c, C(corners[0].x) - 0.5 * first.c, C(corners[0].y) - 0.5 * first.s);
        for (size_t i = 1; i + 1 < n; ++i) cairo_line_to(c, C(corners[i].x), C(corners[i].y));
        cairo_line_to(c, C(corners[n - 1].x) + beyond * last.c, C(corners[n - 1].y) + beyond * last.s);
      });
      return;
    }
    DashPattern walk = dashes;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const DashEdge e = MeasureDashEdge(points[i], points[i + 1], area);
      DashPattern at = walk;
      SkipDashes(at, e.from);
      const std::optional<CairoDashes> d = e.from < e.to ? CairoDashesOf(at, wide) : std::nullopt;
      if (d) {
        pen.dashes = d->lengths;
        pen.offset = d->offset;
        const double from = e.from - 0.5, to = wide ? e.to + 0.5 : e.to - 0.5;
        const double side = wide && w % 2 == 0 ? (e.angle > 0 ? 0.5 : -0.5) : 0;
        const double x = C(e.start.x) - side * e.s, y = C(e.start.y) + side * e.c;
        stroke(pen, [&](cairo_t* c) {
          cairo_move_to(c, x + from * e.c, y + from * e.s);
          cairo_line_to(c, x + to * e.c, y + to * e.s);
        });
      }
      WalkDashEdge(e, w, walk, nullptr);
    }
  }
};

std::unique_ptr<TCairoDevice> TCairoDevice::Pdf(const std::string& path, const DeviceCaps& caps) {
  const std::optional<std::string> date = SourceDate();
  auto impl = std::make_unique<Impl>();
  impl->kind = Kind::Pdf;
  impl->caps = caps;
  impl->file = std::make_unique<FileSink>(path);
  impl->surface = cairo_pdf_surface_create_for_stream(FileSink::Write, impl->file.get(),
                                                      caps.physicalWidth * 72.0 / caps.logPixelsX,
                                                      caps.physicalHeight * 72.0 / caps.logPixelsY);
  if (date) cairo_pdf_surface_set_metadata(impl->surface, CAIRO_PDF_METADATA_CREATE_DATE, date->c_str());
  return std::unique_ptr<TCairoDevice>(new TCairoDevice(std::move(impl)));
}

std::unique_ptr<TCairoDevice> TCairoDevice::Svg(const std::string& path, const DeviceCaps& caps) {
  auto impl = std::make_unique<Impl>();
  impl->kind = Kind::Svg;
  impl->caps = caps;
  impl->file = std::make_unique<FileSink>(path);
  impl->surface = cairo_svg_surface_create_for_stream(FileSink::Write, impl->file.get(),
                                                      caps.physicalWidth * 72.0 / caps.logPixelsX,
                                                      caps.physicalHeight * 72.0 / caps.logPixelsY);
  return std::unique_ptr<TCairoDevice>(new TCairoDevice(std::move(impl)));
}

std::unique_ptr<TCairoDevice> TCairoDevice::Image(const DeviceCaps& caps) {
  auto impl = std::make_unique<Impl>();
  impl->kind = Kind::Image;
  impl->caps = caps;
  impl->surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, caps.physicalWidth, caps.physicalHeight);
  return std::unique_ptr<TCairoDevice>(new TCairoDevice(std::move(impl)));
}

TCairoDevice::TCairoDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
  if (const cairo_status_t status = cairo_surface_status(impl_->surface); status != CAIRO_STATUS_SUCCESS) {
    if (status == CAIRO_STATUS_NO_MEMORY) NoMemory();
    throw EInOutError("描画先を作成できません。");
  }
  impl_->cr = cairo_create(impl_->surface);
  SetTextOptions(impl_->cr);
}

TCairoDevice::~TCairoDevice() = default;

void TCairoDevice::Finish() {
  if (impl_->finished) return;
  impl_->EndStroke();
  cairo_surface_finish(impl_->surface);
  impl_->finished = true;
  if (impl_->file) impl_->file->Close(cairo_surface_status(impl_->surface));
}

void TCairoDevice::SetTitle(const std::string& utf8) {
  if (impl_->kind == Kind::Pdf && !impl_->finished)
    cairo_pdf_surface_set_metadata(impl_->surface, CAIRO_PDF_METADATA_TITLE, utf8.c_str());
}

DeviceCaps TCairoDevice::Caps() const { return impl_->caps; }

void TCairoDevice::SetCaps(const DeviceCaps& caps) {
  if (impl_->finished) return;
  if (impl_->kind == Kind::Pdf) {
    cairo_pdf_surface_set_size(impl_->surface, caps.physicalWidth * 72.0 / caps.logPixelsX,
                               caps.physicalHeight * 72.0 / caps.logPixelsY);
  } else if (impl_->kind == Kind::Image) {
    cairo_surface_t* surface = NewImage(CAIRO_FORMAT_RGB24, caps.physicalWidth, caps.physicalHeight);
    cairo_destroy(impl_->cr);
    cairo_surface_destroy(impl_->surface);
    impl_->surface = surface;
    impl_->cr = cairo_create(impl_->surface);
    SetTextOptions(impl_->cr);
    impl_->paperPending = true;
  }
  impl_->caps = caps;
}

void TCairoDevice::StartPage() {
  if (impl_->kind == Kind::Image) impl_->paperPending = true;
}

void TCairoDevice::EndPage() {
  if (impl_->finished) return;
  impl_->EndStroke();
  impl_->CheckDrawn();
  if (impl_->kind != Kind::Pdf) return;
  cairo_show_page(impl_->cr);
  impl_->paperPending = true;
  impl_->file->Check(cairo_surface_status(impl_->surface));
}

Bitmap TCairoDevice::Pixels() const {
  Bitmap b;
  if (impl_->kind != Kind::Image) return b;
  impl_->Paper();
  cairo_surface_flush(impl_->surface);
  b.width = cairo_image_surface_get_width(impl_->surface);
  b.height = cairo_image_surface_get_height(impl_->surface);
  const int stride = cairo_image_surface_get_stride(impl_->surface);
  const unsigned char* data = cairo_image_surface_get_data(impl_->surface);
  b.pixels.reserve(static_cast<size_t>(b.width) * b.height);
  for (int y = 0; y < b.height; ++y) {
    auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < b.width; ++x) b.pixels.push_back(row[x] & 0xFFFFFF);
  }
  return b;
}

void TCairoDevice::WritePng(const std::string& path) const {
  impl_->Paper();
  if (impl_->kind != Kind::Image) throw EInOutError("画像ファイルを書き込めません。");
  FileSink file(path);
  file.Close(cairo_surface_write_to_png_stream(impl_->surface, FileSink::Write, &file));
}

// A one-pixel line lights its first pixel and stops before its last one:
// both ends move back half a pixel along their segments.
// On a vector page it joins the gathered path when it can.
void TCairoDevice::Polyline(std::span<const Point> points, const DrawState& state) {
  if (const std::optional<StrokePen> pen = impl_->PolylinePen(points, state); pen && !impl_->finished) {
    AddPolyline(impl_->Gather(*pen), points, state.pen.width <= 1 ? 0.5 : 0);
    return;
  }
  impl_->Draw(state, [&](cairo_t* c, RasterOp op) {
    AddPolyline(c, points, state.pen.width <= 1 ? 0.5 : 0);
    impl_->Stroke(c, state, op);
    cairo_new_path(c);
  });
}

void TCairoDevice::Polygon(std::span<const Point> points, const DrawState& state) {
  impl_->Draw(state, [&](cairo_t* c, RasterOp op) {
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    AddPolygon(c, points);
    impl_->Fill(c, state, op);
    impl_->Stroke(c, state, op);
    cairo_new_path(c);
  });
}

void TCairoDevice::PolyBezier(std::span<const Point> points, const DrawState& state) {
  impl_->Draw(state, [&](cairo_t* c, RasterOp op) {
    cairo_move_to(c, C(points[0].x), C(points[0].y));
    for (size_t i = 1; i + 2 < points.size(); i += 3)
      cairo_curve_to(c, C(points[i].x), C(points[i].y), C(points[i + 1].x), C(points[i + 1].y), C(points[i + 2].x),
                     C(points[i + 2].y));
    impl_->Stroke(c, state, op);
    cairo_new_path(c);
  });
}

// A picture draws the dashes the walk cuts; a vector page strokes with
// cairo's own dashing, which keeps the file small, and gathers the paths
// of a plain copy.
void TCairoDevice::DashedPolyline(std::span<const Point> points, const DashPattern& dashes, const DrawState& state) {
  if (points.size() < 2 || !dashes.Valid() || !dashes.Draws()) return;
  if (impl_->Vector() && state.rop == RasterOp::Copy) {
    if (impl_->finished) return;
    impl_->DashedPaths(points, dashes, state, RasterOp::Copy,
                       [&](const StrokePen& pen, const std::function<void(cairo_t*)>& path) { path(impl_->Gather(pen)); });
    return;
  }
  impl_->Draw(state, [&](cairo_t* c, RasterOp op) {
    if (!impl_->Vector()) return impl_->CutDashes(c, points, dashes, state, op);
    impl_->DashedPaths(points, dashes, state, op, [&](const StrokePen& pen, const std::function<void(cairo_t*)>& path) {
      pen.Apply(c);
      path(c);
      StrokeInDeviceSpace(c, false);
    });
  });
}

// Box figures run through the centres of their outermost pixels: the box
// (l, t, r, b) spans pixels l .. r - 1 and t .. b - 1.
void TCairoDevice::Figure(FigureKind kind, const Rect& box, Point start, Point end, const DrawState& state) {
  const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
  const double rx = (box.Width() - 1) / 2.0, ry = (box.Height() - 1) / 2.0;
  if (rx < 0 || ry < 0) return;
  impl_->Draw(state, [&](cairo_t* c, RasterOp op) {
    if (kind == FigureKind::Rectangle) {
      cairo_rectangle(c, box.left + 0.5, box.top + 0.5, rx * 2, ry * 2);
    } else if (rx > 0 && ry > 0) {
      // Angles of the rays through the radial points, on the unit circle
      // the ellipse is scaled from; counter-clockwise on the page is
      // negative in cairo's y-down space.
      double a1 = std::atan2((start.y - cy) / ry, (start.x - cx) / rx);
      double a2 = std::atan2((end.y - cy) / ry, (end.x - cx) / rx);
      cairo_save(c);
      cairo_translate(c, cx, cy);
      cairo_scale(c, rx, ry);
      if (kind == FigureKind::Ellipse) {
        cairo_arc(c, 0, 0, 1, 0, 2 * M_PI);
      } else {
        if (kind == FigureKind::Pie) cairo_move_to(c, 0, 0);
        if (a2 >= a1) a2 -= 2 * M_PI;
        cairo_arc_negative(c, 0, 0, 1, a1, a2);
        if (kind != FigureKind::Arc) cairo_close_path(c);
      }
      cairo_restore(c);
    } else {
      return;
    }
    if (kind != FigureKind::Arc) impl_->Fill(c, state, op);
    impl_->Stroke(c, state, op);
    cairo_new_path(c);
  });
}

void TCairoDevice::Text(const TextRun& run, const DrawState& state) {
  if (impl_->finished) return;
  DrawState copy = state;
  copy.rop = RasterOp::Copy;
  impl_->Draw(copy, [&](cairo_t* c, RasterOp) { DrawTextRun(c, run, state.background); });
}

// Only the source rectangle is handed to cairo, so smoothing never blends
// in pixels from outside it; its edges are padded only for smoothing. A PDF
// file holds each distinct picture drawn without smoothing once, however
// often it is drawn (cairo shares no padded picture).
// The AND operation (Mask) is exact on pictures, where the raster mix ANDs
// each channel. PDF and SVG files draw it with cairo's multiply operator,
// which equals AND wherever a channel is 0 or 255: red, black and white
// print exactly, smoothed edges differ slightly.
void TCairoDevice::StretchBitmap(const Rect& dest, const Bitmap& bitmap, const Rect& src, StretchMode mode,
                                 const DrawState& state) {
  const Rect s{std::max(src.left, 0), std::max(src.top, 0), std::min(src.right, bitmap.width),
               std::min(src.bottom, bitmap.height)};
  if (dest.IsEmpty() || s.IsEmpty()) return;
  cairo_surface_t* image = NewImage(CAIRO_FORMAT_RGB24, s.Width(), s.Height());
  const int stride = cairo_image_surface_get_stride(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  for (int y = 0; y < s.Height(); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < s.Width(); ++x) row[x] = bitmap.At(s.left + x, s.top + y);
  }
  cairo_surface_mark_dirty(image);
  if (impl_->kind == Kind::Pdf) SetContentId(image, s.Width(), s.Height(), data, stride);
  impl_->Draw(state, [&](cairo_t* c, RasterOp op) {
    if (op == RasterOp::Mask) cairo_set_operator(c, CAIRO_OPERATOR_MULTIPLY);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(image);
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, static_cast<double>(src.Width()) / dest.Width(),
                            static_cast<double>(src.Height()) / dest.Height());
    cairo_matrix_translate(&m, -dest.left, -dest.top);
    cairo_matrix_t shift;
    cairo_matrix_init_translate(&shift, src.left - s.left, src.top - s.top);
    cairo_matrix_multiply(&m, &m, &shift);
    cairo_pattern_set_matrix(p, &m);
    cairo_pattern_set_filter(p, mode == StretchMode::Halftone ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_pattern_set_extend(p, mode == StretchMode::Halftone ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
    cairo_set_source(c, p);
    cairo_rectangle(c, dest.left, dest.top, dest.Width(), dest.Height());
    cairo_fill(c);
    cairo_pattern_destroy(p);
  });
  cairo_surface_destroy(image);
}

}  // namespace rtl::gfx
