#include "prf/src/PrfFrmOrigin.h"

#include <array>

#include "lib/foundation/PrfTreeIni.h"
#include "platform/files/Path.h"
#include "prf/src/Draw/DrawPrf.h"
#include "prf/src/PrfOrigin.h"
#include "prf/src/Tools_YekWin/KojData.h"
#include "prf/src/Tools_YekWin/YekData.h"

namespace {

// The three settings layers of one load, opened for reading: before they are
// freed they are marked unmodified, so that nothing the load changed in them
// is ever written back, whichever way the load ends.
class TLoadLayers {
public:
  explicit TLoadLayers(const TFrmOrigin& page) {
    if (page.Plugin && page.Plugin->DataIni) data_ = Open(page.Plugin->DataIni->FileName());
    if (page.Plugin && page.Plugin->PluginIni) plugin_ = Open(page.Plugin->PluginIni->FileName());
    page_ = Open(page.FileName());
  }
  ~TLoadLayers() {
    for (TPrfTreeIni* layer : {data_.get(), plugin_.get(), page_.get()})
      if (layer) layer->SetModified(false);
  }
  TLoadLayers(const TLoadLayers&) = delete;
  TLoadLayers& operator=(const TLoadLayers&) = delete;

  TPrfTreeIni* Data() const { return data_.get(); }
  TPrfTreeIni* Plugin() const { return plugin_.get(); }
  TPrfTreeIni* Page() const { return page_.get(); }

private:
  static std::unique_ptr<TPrfTreeIni> Open(const std::string& fileName) {
    return std::make_unique<TPrfTreeIni>(fileName);
  }

  std::unique_ptr<TPrfTreeIni> data_, plugin_, page_;
};

// The folder of the current project's data sets: the registry value
// "DataDir", the project data file's name up to its first "." and "\".
std::string ProjectDataSubFolder() {
  std::string name = rtl::ExtractFileName(ReadRegistryString("DataFile"));
  if (const size_t dot = name.find('.'); dot != std::string::npos) name.erase(dot);
  return ReadRegistryString("DataDir") + name + "\\";
}

constexpr int32_t kPairsPerCoverSheet = 5;
// Where the cover sheet lists its name pairs, in form units.
constexpr double kPairLeft = 66, kPairTop = 29, kPairStep = 5, kPairWidth = 40;

}  // namespace

TWorkTypePairs CollectRelatedWorkTypes(TYekData& data) {
  TWorkTypePairs pairs;
  data.SetDataFolder(ProjectDataSubFolder());
  const int32_t count = data.KanDataIdx().Count();
  for (int32_t n = 1; n <= count; ++n) {
    THKanData entry;
    data.KanDataIdx().GetEntry(n, entry);
    pairs.emplace_back(entry.Texts[1], entry.Texts[2]);
  }
  return pairs;
}

TPrfFrmOrigin::TPrfFrmOrigin(const std::string& name)
    : TNewFrmOrigin(name),
      attribute_(std::make_unique<TPrfAttribute>()),
      drawer_(std::make_unique<TDrawPrf>(*attribute_)) {}

TPrfFrmOrigin::~TPrfFrmOrigin() = default;

void TPrfFrmOrigin::LoadPageSettings() {
  TNewFrmOrigin::LoadPageSettings();
  {
    const TLoadLayers layers(*this);
    attribute_->LoadAttribute(layers.Data(), layers.Plugin(), layers.Page());
  }
  // A page that belongs to no plug-in object has no host data to cut.
  TSheetSource source;
  if (Plugin) {
    source.Data = Plugin;
    source.DataIni = Plugin->DataIni.get();
    source.Code = Plugin->Code;
    source.MeasuredSeriesCount = Plugin->MeasuredSeriesCount;
    source.RelatedDataSets = &Plugin->RelatedDataSets;
    source.KeptSheets = KeptSheets();
  }
  attribute_->BuildPageItems(Plugin ? &source : nullptr);
}

void TPrfFrmOrigin::DrawSheet(int32_t sheet) {
  CurrentSheet = sheet;
  drawer_->Draw(*this, sheet);
  DrawOverlaySection("");
}

int32_t TPrfFrmOrigin::SheetCount() const { return attribute_->SheetCount(); }

THyoushiForm::THyoushiForm(const std::string& name) : TPrfFrmOrigin(name) {
  TYekData data;
  NamePairs = CollectRelatedWorkTypes(data);
}

void THyoushiForm::LoadPageSettings() {
  // Read first: the cut keeps the cells of the sheets the page draws.
  HasItemTable = ReadBoolStr("SKmkTableFrame Attribute 0 0", "Visible", false);
  TPrfFrmOrigin::LoadPageSettings();
  WorkTypeCaption.SetFont(*this, "工種名", Attribute().Fonts());
  CategoryCaption.SetFont(*this, "種別名", Attribute().Fonts());
}

int32_t THyoushiForm::KeptSheets() const { return HasItemTable ? 0 : 1; }

void THyoushiForm::DrawSheet(int32_t sheet) {
  if (HasItemTable) {
    TPrfFrmOrigin::DrawSheet(sheet);
    return;
  }
  TPrfFrmOrigin::DrawSheet(0);
  for (int32_t i = 0; i < kPairsPerCoverSheet; ++i) {
    const int64_t k = int64_t{sheet} * kPairsPerCoverSheet + i;
    if (k < 0 || k >= static_cast<int64_t>(NamePairs.size())) continue;
    const auto& [workType, category] = NamePairs[static_cast<size_t>(k)];
    const double y = kPairTop + kPairStep * i;
    CategoryCaption.Text = category;
    CategoryCaption.Draw(std::array{kPairLeft, y, kPairWidth});
    const double lineAbove = category.empty() ? 0 : CategoryCaption.Size / 12;
    WorkTypeCaption.Text = workType;
    WorkTypeCaption.Draw(std::array{kPairLeft, y - lineAbove, kPairWidth});
  }
}

int32_t THyoushiForm::SheetCount() const {
  if (HasItemTable) return TPrfFrmOrigin::SheetCount();
  return (static_cast<int32_t>(NamePairs.size()) - 1) / kPairsPerCoverSheet + 1;
}
