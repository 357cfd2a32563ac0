// Walks every screen layout of the game: each is sound, every screen that players see
// is black and framed, and the buttons and fixed portraits show the right pictures.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/game_catalog.h"
#include "assets/picture_catalog.h"
#include "framework/screen_catalog.h"

namespace zerathon {
namespace {

const ElementDef* FindSpec(const ScreenCatalog& catalog, ScreenId id, std::string_view name) {
  const ScreenLayout* layout = catalog.Find(id);
  if (layout == nullptr) return nullptr;
  for (const ElementDef& e : layout->elements) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

TEST(LayoutWalk, EveryLayoutIsSoundAndEveryScreenIsDefined) {
  const ScreenCatalog catalog = BuildGameCatalog();
  for (int n = 1; n <= kScreenCount; ++n) {
    const ScreenLayout* layout = catalog.Find(ScreenId{n});
    ASSERT_NE(layout, nullptr) << "Form" << n;
    EXPECT_TRUE(LayoutProblems(*layout).empty()) << LayoutProblems(*layout).front();
    for (const ElementDef& e : layout->elements) {
      if (!e.picture.empty()) {
        const assets::PictureAsset* picture = assets::FindPicture(e.picture);
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->bytes.empty()) << e.picture << " is not built in";
      }
    }
  }
}

TEST(LayoutWalk, CountsOfHandlersMatchTheGame) {
  const ScreenCatalog catalog = BuildGameCatalog();
  int clicks = 0;
  int loads = 0;
  for (const ScreenLayout* layout : catalog.All()) {
    if (layout->on_load != nullptr) ++loads;
    for (const ElementDef& e : layout->elements) clicks += e.on_click != nullptr ? 1 : 0;
  }
  EXPECT_EQ(loads, 1);  // Form36's first-scan points
  // 91 original click handlers, Form34's no-entry button and the save notice's check-mark.
  EXPECT_EQ(clicks, 93);
}

TEST(LayoutWalk, ButtonsShowTheCheckMarkOrTheNoEntrySign) {
  const ScreenCatalog catalog = BuildGameCatalog();
  const std::pair<ScreenId, std::string_view> check_marks[] = {
      {Form2, "Picture2"},  {Form3, "Picture1"},  {Form6, "Picture1"},  {Form8, "Picture1"},  {Form9, "Picture1"},
      {Form10, "Picture1"}, {Form11, "Picture2"}, {Form14, "Picture2"}, {Form15, "Picture2"}, {Form17, "Picture1"},
      {Form19, "Picture1"}, {Form21, "Picture2"}, {Form24, "Picture2"}, {Form25, "Picture1"}, {Form26, "Picture1"},
      {Form28, "Picture1"}, {Form29, "Picture1"}, {Form30, "Picture1"}, {Form31, "Picture2"}, {Form32, "Picture2"},
      {Form35, "Picture2"}, {Form36, "Picture2"}, {Form37, "Picture2"}, {Form38, "Picture2"}, {Form39, "Picture2"},
      {Form40, "Picture2"}, {Form41, "Picture2"}, {Form42, "Picture2"}, {Form43, "Picture2"}, {Form44, "Picture2"},
      {Form45, "Picture2"}, {Form47, "Picture2"}, {Form48, "Picture2"}, {Form49, "Picture1"}, {Form50, "Picture2"},
      {Form51, "Picture2"}, {Form53, "Picture2"}, {Form54, "Picture2"}, {Form55, "Picture2"}, {Form56, "Picture2"},
      {Form57, "Picture2"},
  };
  const std::pair<ScreenId, std::string_view> no_entries[] = {
      {Form2, "Picture1"},  {Form3, "Picture2"},  {Form4, "Picture4"},  {Form7, "Picture7"},  {Form8, "Picture2"},
      {Form11, "Picture1"}, {Form12, "Picture1"}, {Form14, "Picture1"}, {Form20, "Picture4"}, {Form22, "Picture1"},
      {Form23, "Picture1"}, {Form29, "Picture2"}, {Form34, "Picture1"}, {Form49, "Picture7"}, {Form58, "Picture7"},
  };
  auto check = [&](ScreenId id, std::string_view name, std::string_view picture) {
    const ElementDef* e = FindSpec(catalog, id, name);
    ASSERT_NE(e, nullptr) << ScreenName(id) << "." << name;
    EXPECT_EQ(e->picture, picture) << ScreenName(id) << "." << name;
    EXPECT_EQ(e->box.width, 65) << ScreenName(id) << "." << name;
    EXPECT_EQ(e->box.height, 33) << ScreenName(id) << "." << name;
  };
  for (const auto& [id, name] : check_marks) check(id, name, "check_mark");
  for (const auto& [id, name] : no_entries) check(id, name, "no_entry");
}

TEST(LayoutWalk, DialogueScreensShowTheirSpeakersPortraits) {
  const ScreenCatalog catalog = BuildGameCatalog();
  struct Portrait {
    std::string_view picture;
    std::set<int> screens;
  };
  const Portrait portraits[] = {
      {"portrait_admiral", {24, 54, 55}},
      {"portrait_tactical", {37, 41, 46, 51, 53, 56}},
      {"portrait_comms", {12, 34, 35, 39, 42, 44, 48}},
      {"portrait_science", {36, 38, 40, 43, 47, 50, 52, 57}},
      {"portrait_vorrak_commander", {45}},
  };
  for (const Portrait& p : portraits) {
    for (int n : p.screens) {
      const ScreenLayout* layout = catalog.Find(ScreenId{n});
      ASSERT_NE(layout, nullptr);
      int shown = 0;
      for (const ElementDef& e : layout->elements) shown += e.picture == p.picture ? 1 : 0;
      EXPECT_EQ(shown, 1) << "Form" << n << " shows " << p.picture;
    }
  }
}

}  // namespace
}  // namespace zerathon
