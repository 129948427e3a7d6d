// The recording's text file: a header line, the device capabilities, then
// one line per record of space-separated fields. Texts are written as
// hexadecimal bytes so CP932 passes unchanged; doubles keep every digit.
#include <cstdio>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include "platform/files/AtomicFile.h"
#include "platform/gfx/Recording.h"
#include "platform/rtl/Errors.h"

namespace rtl::gfx {

namespace {

// The first line holds this token and kVersion, and ReadRecording rejects a file whose first two
// tokens differ from them.
constexpr const char* kMagic = "LQN-RECORDING";
constexpr int kVersion = 1;

// Every byte becomes two lowercase digits, high nibble first, so text with spaces or non-ASCII
// bytes stays one whitespace-free token: "AB" becomes "x4142". The x keeps an empty string from
// vanishing when the reader splits on whitespace. Reader::Bytes undoes this.
std::string Hex(std::string_view bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out = "x";  // never an empty token
  for (unsigned char c : bytes) {
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out;
}

std::string Real(double v) {
  // Thirty-two characters hold a sign, seventeen digits, a point and an exponent.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// Writes tokens separated by single spaces. first_ marks the start of a line so that no space
// leads it, and EndLine resets it. Points and rectangles go out as their coordinates in field
// order, which is the order ReadPoint and ReadRect read them back.
class Writer {
public:
  explicit Writer(std::ostream& out) : out_(out) {}
  Writer& operator<<(int v) { return Put(std::to_string(v)); }
  Writer& operator<<(unsigned v) { return Put(std::to_string(v)); }
  Writer& operator<<(double v) { return Put(Real(v)); }
  Writer& operator<<(const std::string& token) { return Put(token); }
  Writer& operator<<(Point p) { return *this << p.x << p.y; }
  Writer& operator<<(PointF p) { return *this << p.x << p.y; }
  Writer& operator<<(const Rect& r) { return *this << r.left << r.top << r.right << r.bottom; }
  void EndLine() {
    out_ << '\n';
    first_ = true;
  }

private:
  Writer& Put(const std::string& token) {
    if (!first_) out_ << ' ';
    out_ << token;
    first_ = false;
    return *this;
  }
  std::ostream& out_;
  bool first_ = true;
};

// Reads whitespace-separated tokens. It throws EInOutError through Fail at end of input or on any
// token that does not convert completely, so a damaged file never yields a partial record.
class Reader {
public:
  explicit Reader(std::istream& in) : in_(in) {}
  std::string Token() {
    std::string t;
    if (!(in_ >> t)) Fail();
    return t;
  }
  int Int() {
    // stoi must use up the whole token, so "12a" fails instead of reading 12.
    return Whole([](const std::string& t, size_t* used) { return std::stoi(t, used); });
  }
  // Checked accepts digits only, at most ten of them, so a sign or a leading "0x" fails; stoll has
  // room for any ten-digit value.
  unsigned Unsigned() { return static_cast<unsigned>(std::stoll(Checked(Token()))); }
  double Real() {
    return Whole([](const std::string& t, size_t* used) { return std::stod(t, used); });
  }
  // The next token converted by parse, which must take all of it.
  template <typename Parse>
  auto Whole(Parse parse) -> decltype(parse(std::string(), nullptr)) {
    std::string t = Token();
    // std::invalid_argument and std::out_of_range, which stoi and stod throw, both derive from
    // std::logic_error and become Fail.
    try {
      size_t used = 0;
      auto v = parse(t, &used);
      if (used != t.size()) Fail();
      return v;
    } catch (const std::logic_error&) {
      Fail();
    }
  }
  // Reads an enum index in [0, limit): Small(6) accepts 0 to 5, one per pen style.
  uint8_t Small(int limit) {
    int v = Int();
    if (v < 0 || v >= limit) Fail();
    return static_cast<uint8_t>(v);
  }
  size_t Count() {
    // A negative count fails, and the value then bounds the reading loops.
    int n = Int();
    if (n < 0) Fail();
    return static_cast<size_t>(n);
  }
  Point ReadPoint() { return {Int(), Int()}; }
  PointF ReadPointF() { return {Real(), Real()}; }
  Rect ReadRect() { return {Int(), Int(), Int(), Int()}; }
  std::string Bytes() {
    std::string t = Token();
    // The token needs the x plus an even number of digits: "x4" fails and "x41" gives one byte.
    // Nibble accepts lowercase digits only, matching what Hex writes.
    if (t.empty() || t[0] != 'x' || t.size() % 2 != 1) Fail();
    std::string out;
    for (size_t i = 1; i < t.size(); i += 2) {
      int hi = Nibble(t[i]), lo = Nibble(t[i + 1]);
      out.push_back(static_cast<char>(hi << 4 | lo));
    }
    return out;
  }
  bool AtEnd() {
    // Trailing whitespace is skipped first, so a final newline does not start another record.
    in_ >> std::ws;
    return in_.peek() == std::char_traits<char>::eof();
  }
  [[noreturn]] static void Fail() { throw EInOutError("描画記録ファイルが壊れています。"); }

private:
  static const std::string& Checked(const std::string& t) {
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos || t.size() > 10) Fail();
    return t;
  }
  static int Nibble(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    // Fail never returns, so no path leaves the function without a value.
    Fail();
  }
  std::istream& in_;
};

// The field order here is the one ReadState reads. The clip rectangle is always written, as zeros
// when there is none, so every state has the same number of tokens and the flag alone says whether
// the clip applies.
void WriteState(Writer& w, const DrawState& s) {
  w << s.pen.color << s.pen.width << int(s.pen.style) << s.brush.color << int(s.brush.style) << int(s.rop)
    << s.background << int(s.clip.has_value()) << (s.clip ? *s.clip : Rect{});
}

// Enum fields go through Small with their enumerator counts, so a number out of range fails
// instead of being cast.
DrawState ReadState(Reader& r) {
  DrawState s;
  s.pen.color = r.Unsigned();
  s.pen.width = r.Int();
  s.pen.style = PenStyle(r.Small(6));
  s.brush.color = r.Unsigned();
  s.brush.style = BrushStyle(r.Small(8));
  s.rop = RasterOp(r.Small(16));
  s.background = r.Unsigned();
  bool clipped = r.Small(2);
  Rect clip = r.ReadRect();
  if (clipped) s.clip = clip;
  return s;
}

// A pattern as the dash engine makes them: one run of a 32-bit mask at most
// per segment. One that a walk could not finish is damage.
DashPattern ReadDashes(Reader& r) {
  DashPattern d;
  const size_t count = r.Count();
  // More than 32 segments fail before any segment is read, and Valid then checks the pattern as a
  // whole.
  if (count > 32) Reader::Fail();
  for (size_t n = count; n > 0; --n) d.segments.push_back(r.Real());
  d.index = r.Int();
  d.phase = r.Real();
  if (!d.Valid()) Reader::Fail();
  return d;
}

// Writes the kind's name, then the state, then the fields of that kind. Each case must match
// ReadRecord's case for the same kind token for token, because the reader ignores line breaks and
// knows a field only by its position.
void WriteRecord(Writer& w, const Record& rec) {
  w << std::string(RecordKindName(rec.kind));
  WriteState(w, rec.state);
  switch (rec.kind) {
    case RecordKind::StartPage:
    case RecordKind::EndPage:
      break;
    case RecordKind::Polyline:
    case RecordKind::Polygon:
    case RecordKind::PolyBezier:
      // A point list is a count followed by x y pairs, so three points take seven tokens.
      w << int(rec.points.size());
      for (Point p : rec.points) w << p;
      break;
    case RecordKind::DashedPolyline:
      w << int(rec.points.size());
      for (Point p : rec.points) w << p;
      w << int(rec.dashes.segments.size());
      for (double d : rec.dashes.segments) w << d;
      w << rec.dashes.index << rec.dashes.phase;
      break;
    case RecordKind::Rectangle:
    case RecordKind::Ellipse:
    case RecordKind::Arc:
    case RecordKind::Pie:
    case RecordKind::Chord:
      w << rec.box << rec.start << rec.end;
      break;
    case RecordKind::Text: {
      const TextRun& t = rec.run;
      const DeviceFont& f = t.font;
      w << t.origin << Hex(t.text) << t.color << Hex(f.face) << f.em << f.widthScale << f.weight << int(f.italic)
        << int(f.underline) << f.escapement << int(t.advances.size());
      for (double a : t.advances) w << a;
      break;
    }
    case RecordKind::Bitmap: {
      w << rec.box << rec.source << int(rec.stretch) << rec.bitmap.width << rec.bitmap.height;
      std::string bytes;
      bytes.reserve(rec.bitmap.pixels.size() * 3);
      // Each 0x00RRGGBB pixel keeps its low three bytes in R, G, B order: 0x00123456 becomes 12 34
      // 56, written as "x123456".
      for (uint32_t px : rec.bitmap.pixels) {
        bytes.push_back(static_cast<char>(px >> 16));
        bytes.push_back(static_cast<char>(px >> 8));
        bytes.push_back(static_cast<char>(px));
      }
      w << Hex(bytes);
      break;
    }
  }
  w.EndLine();
}

// Tokens are taken in order whatever the lines, so where a record ends depends only on how many
// fields its kind reads.
Record ReadRecord(Reader& r) {
  Record rec;
  std::string name = r.Token();
  // The name is compared with each kind in turn, and after the loop kind equals kRecordKinds only
  // when none matched.
  int kind = 0;
  while (kind < kRecordKinds && name != RecordKindName(RecordKind(kind))) ++kind;
  if (kind == kRecordKinds) Reader::Fail();
  rec.kind = RecordKind(kind);
  rec.state = ReadState(r);
  switch (rec.kind) {
    case RecordKind::StartPage:
    case RecordKind::EndPage:
      break;
    case RecordKind::Polyline:
    case RecordKind::Polygon:
    case RecordKind::PolyBezier:
      for (size_t n = r.Count(); n > 0; --n) rec.points.push_back(r.ReadPoint());
      break;
    case RecordKind::DashedPolyline:
      for (size_t n = r.Count(); n > 0; --n) rec.points.push_back(r.ReadPoint());
      rec.dashes = ReadDashes(r);
      break;
    case RecordKind::Rectangle:
    case RecordKind::Ellipse:
    case RecordKind::Arc:
    case RecordKind::Pie:
    case RecordKind::Chord:
      rec.box = r.ReadRect();
      rec.start = r.ReadPoint();
      rec.end = r.ReadPoint();
      break;
    case RecordKind::Text: {
      TextRun& t = rec.run;
      DeviceFont& f = t.font;
      t.origin = r.ReadPointF();
      t.text = r.Bytes();
      t.color = r.Unsigned();
      f.face = r.Bytes();
      f.em = r.Real();
      f.widthScale = r.Real();
      f.weight = r.Int();
      f.italic = r.Small(2);
      f.underline = r.Small(2);
      f.escapement = r.Int();
      for (size_t n = r.Count(); n > 0; --n) t.advances.push_back(r.Real());
      break;
    }
    case RecordKind::Bitmap: {
      rec.box = r.ReadRect();
      rec.source = r.ReadRect();
      rec.stretch = StretchMode(r.Small(2));
      rec.bitmap.width = r.Int();
      rec.bitmap.height = r.Int();
      std::string bytes = r.Bytes();
      // The negative checks come first in the ||, so the size_t products are formed only from
      // non-negative sizes. There must be exactly three bytes per pixel: a 2 by 3 bitmap needs 18.
      if (rec.bitmap.width < 0 || rec.bitmap.height < 0 ||
          bytes.size() != size_t(rec.bitmap.width) * size_t(rec.bitmap.height) * 3)
        Reader::Fail();
      for (size_t i = 0; i < bytes.size(); i += 3) {
        auto b = [&](size_t k) { return uint32_t(static_cast<unsigned char>(bytes[i + k])); };
        rec.bitmap.pixels.push_back(b(0) << 16 | b(1) << 8 | b(2));
      }
      break;
    }
  }
  return rec;
}

}  // namespace

// Writes the header line, then the capability line, then one line per record, in the order
// ReadRecording expects.
void WriteRecording(const Recording& recording, std::ostream& out) {
  Writer w(out);
  const DeviceCaps& c = recording.caps;
  w << std::string(kMagic) << kVersion;
  w.EndLine();
  w << c.horzRes << c.vertRes << c.logPixelsX << c.logPixelsY << c.physicalOffsetX << c.physicalOffsetY
    << c.physicalWidth << c.physicalHeight << int(c.technology);
  w.EndLine();
  for (const Record& rec : recording.records) WriteRecord(w, rec);
}

Recording ReadRecording(std::istream& in) {
  Reader r(in);
  // The || stops at a wrong magic before the version is read.
  if (r.Token() != kMagic || r.Int() != kVersion) Reader::Fail();
  Recording recording;
  DeviceCaps& c = recording.caps;
  c.horzRes = r.Int();
  c.vertRes = r.Int();
  c.logPixelsX = r.Int();
  c.logPixelsY = r.Int();
  c.physicalOffsetX = r.Int();
  c.physicalOffsetY = r.Int();
  c.physicalWidth = r.Int();
  c.physicalHeight = r.Int();
  // The capability line ends with the technology, 0 or 1. Records follow until only whitespace
  // remains, and a record cut off partway fails instead of being dropped.
  c.technology = Technology(r.Small(2));
  while (!r.AtEnd()) recording.records.push_back(ReadRecord(r));
  return recording;
}

void SaveRecording(const Recording& recording, const std::string& path) {
  // The whole text is built in memory before the file is touched, so WriteFileAtomic receives it
  // in one piece. Its I/O error is replaced by one about the recording.
  std::ostringstream out;
  WriteRecording(recording, out);
  try {
    WriteFileAtomic(path, out.str());
  } catch (const EInOutError&) {
    throw EInOutError("描画記録ファイルを書き込めません。");
  }
}

Recording LoadRecording(const std::string& path) {
  std::ifstream in = OpenRegularStream(path);
  // A stream that failed to open is reported here; damage found while parsing surfaces as
  // Reader::Fail's error.
  if (!in) throw EInOutError("描画記録ファイルを開けません。");
  return ReadRecording(in);
}

}  // namespace rtl::gfx
