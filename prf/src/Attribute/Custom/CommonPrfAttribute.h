// The object shared by every form page of a plug-in: one announcement list
// and no settings. The plug-in object makes one and hands it to each page.
#pragma once

#include <functional>
#include <vector>

class TCommonPrfAttribute {
public:
  using TAnnouncement = std::function<void(TCommonPrfAttribute&)>;

  std::vector<TAnnouncement> Announcements;
};
