// The process-wide host functions behind every TYekData: bound from the host
// data library, or handed over by the host itself.
#pragma once

#include <string>
#include <string_view>

#include "prf/src/Tools_YekWin/YekDll.h"

// The functions a request reaches. The host's own version, data and
// related-data functions, once handed over, win over the library's; the
// item-text and tolerance-title functions come only from the library.
struct TYekHostFunctions {
  TGetYekDllVersion Version = nullptr;
  TGetYekDllData Data = nullptr;
  TGetYekDllKshData KshData = nullptr;
  TGetYekDllKmkTextData KmkTextData = nullptr;
  TGetYekDllKikTitleData KikTitleData = nullptr;
};

TYekHostFunctions YekHostFunctions();

// The absolute path of the host data library: "Common Files\Bin\YekDll.so"
// below the host folder; empty when the current folder cannot be read.
std::string YekDllPath();

// The functions a plug-in takes from the host data library: the
// attribute-driven plug-in all five, the fixed-layout plug-in the version,
// data and related-data functions only.
enum class TYekDllExports { All, DataOnly };

// Binds the functions of the host data library at YekDllPath, loaded by that
// absolute path only. No file: nothing changes. A failed load, a missing
// function or a version below 100 releases the library and leaves none of its
// functions bound. Returns whether the library is bound.
bool BindYekDll(TYekDllExports exports = TYekDllExports::All);

// The host's version, data and related-data functions, which replace those of
// the library.
void SetYekHostCallbacks(TGetYekDllVersion version, TGetYekDllData data, TGetYekDllKshData kshData);

// Forgets every function, the host's and the library's, and releases the
// library.
void ResetYekHostFunctions();

// A cleared request with its code and sub-code.
TYekDll NewYekRequest(int32_t code, int32_t subCode = 0);

// Sends a request to the data function; its result, or -1 when none is bound
// (the answer fields then stay as they were).
int32_t SendYekRequest(TYekDll& request);

// A text field: up to its first zero byte, at most 256 bytes, without a
// double-byte character cut at the end.
std::string YekText(const char (&field)[kYekTextSize]);
// A text the host points at: whole, up to its zero byte; empty for none.
std::string YekText(const char* text);
// Writes text and a zero into Text0 of the request. A text longer than the
// 255 bytes the field holds is refused with an rtl::ESettingsError that names
// the field and the request.
void SetYekText(TYekDll& request, std::string_view text);
// The input text of a folder or open request (codes 0 and 2): whole through
// InputText, which addresses text until it changes, and in Text0 as well
// when it fits there (Text0 stays empty otherwise, so that a host reading
// only Text0 opens nothing rather than a cut path).
void SetYekInputText(TYekDll& request, const std::string& text);
// The longest head of text of at most maxBytes bytes that ends between characters.
std::string_view CutAtCharBoundary(std::string_view text, size_t maxBytes);
