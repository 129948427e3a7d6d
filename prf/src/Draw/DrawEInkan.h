// A free-standing electronic seal: the seal picture of an electronic-seal
// frame, drawn through the seal service.
#pragma once

#include "lib/drawing/DblTypes2.h"

class TEInkanAttribute;
class TPrfOrigin;

// An electronic-seal drawer, or an electronic-seal frame drawer, without its
// plug-in object or its attribute.
inline constexpr char kNoEInkanDrawObject[] = "電子印鑑描画オブジェクトがありません。";

class TDrawEInkan {
public:
  explicit TDrawEInkan(const TEInkanAttribute* attribute) : attribute_(attribute) {}

  // The seal's picture in rect; an error the seal service raises passes on.
  void Draw(TPrfOrigin* prf, const TDblBox& rect) const;

  const TEInkanAttribute* Attribute() const { return attribute_; }

private:
  const TEInkanAttribute* attribute_;
};
