// A chosen plug-in object of the frame with a detail dialog and as many
// form pages as a test asks for, each page file naming its form and whether
// it prints.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "prf/src/dialogs/DtlDialog.h"
#include "tests/prf/src/FramePlugin.h"

class DetailDialogHost : public FrameHost {
protected:
  // Page n (from 1) prints when marks[n - 1] is set; its form name is "様式<n>".
  template <typename TDialog = TDtlDialog>
  std::unique_ptr<TFramePlugin> MakeDetailPlugin(const std::vector<bool>& marks) {
    for (size_t n = 1; n <= marks.size(); ++n)
      WriteSys("LQN2100" + std::string(1, "0123456789ABCDEF"[n]) + ".ini",
               "[Form Information]\r\nName=様式" + std::to_string(n) + "\r\nPaperSize=4\r\nVisible=" +
                   (marks[n - 1] ? "True" : "False") + "\r\n[Form 4]\r\nTitle=一\r\n");
    auto plugin = std::make_unique<TFramePlugin>([] { return std::make_unique<TDialog>(); });
    for (size_t n = 1; n <= marks.size(); ++n) plugin->AddPage();
    plugin->SetHostCallbacks(host::HostVersion, LoggingHostData, host::HostKshData);
    return plugin;
  }

  template <typename TDialog = TDtlDialog>
  static TDialog& DialogOf(TFramePlugin& plugin) {
    return dynamic_cast<TDialog&>(*plugin.DetailDialog);
  }
};
