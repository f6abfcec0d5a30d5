// Every file the game plays or loads is in the manifest under its exact name, with the
// kind that makes it. The names are the game's own, written down here from the game's
// tables, blanks before ".mp3" and misspellings included, so a recipe or table line
// that drifts from them is caught.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>

#include "asset_files.h"

namespace zrtest {
namespace {

// One row of the expected names: a label, one kind and the files that must have it. A group holds
// a single kind, so sounds of different kinds need separate rows, as the tracks ("music") and the
// effects ("effect") have.
struct NameGroup {
  // The label becomes the last part of the test's name, with characters other than letters and
  // digits turned into '_'. Two labels must therefore still differ after that change: "spa lines"
  // and "spa-lines" would both give spa_lines, and gtest refuses duplicate names within one suite.
  const char* what;
  // Compared by content with the manifest entry's kind, so the spelling has to match the
  // manifest's own word, such as "picture" or "voice".
  const char* kind;
  // The order has no meaning beyond which failure shows first. A name may be repeated within a
  // group or across groups ("WOW .mp3" stands twice among the hair salon compliments): it is then
  // looked up again with the same result.
  std::vector<std::string> files;
};

// Expands a numbered series into file names, both ends included: "LS_Leave%d.png" with 1 and 5
// gives LS_Leave1.png to LS_Leave5.png. The format must hold exactly one %d, since a single int is
// passed for it. A first above last gives an empty list, which would leave the series unchecked
// without any failure.
std::vector<std::string> numbered(const char* fmt, int first, int last) {
  std::vector<std::string> out;
  // Series need not begin at 1: the EYE-LENCE panel pictures run from 2 to 10, which makes nine
  // names.
  for (int i = first; i <= last; ++i) {
    char buf[128];
    // The number is written without padding, so 9 is followed by 10 and not 09 by 10. The size
    // passed bounds the write: a name of 128 characters or more would be cut short and then looked
    // up in its cut form.
    std::snprintf(buf, sizeof buf, fmt, i);
    out.push_back(buf);
  }
  return out;
}

// Flattens several lists into one, so that a group can mix names written out by hand with series
// from numbered(). Order and duplicates are kept, and an empty part adds nothing.
std::vector<std::string> join(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The table behind the parameterized test below. A new file goes into the group of its kind; a new
// group becomes a test of its own without further code.
const std::vector<NameGroup>& groups() {
  // A local static is built on the first call, so the table is ready whenever gtest asks for the
  // parameters, whatever the order in which globals are set up. The returned reference stays valid
  // until the program ends.
  static const std::vector<NameGroup> g = {
      {"spoken title", "voice", {"zarimo.mp3"}},
      {"start lines",
       "voice",
       {"WISH TO LOOK GORGEOUS AND BEAUTIFUL.mp3", "TIME TO FOR THE HAIR TREATMENT.mp3",
        "I WISH TO HAVE COMPLETE MAKE OVER.mp3", "TIME TO DRESS UP NOW.mp3",
        "TIME TO FOR THE PHOTO SHOOT .mp3"}},
      {"make-up stage lines",
       "voice",
       {"I WISH TO HAVE COMPLETE MAKE OVER.mp3", "HEY I AM TOTALY READY I LOVE THE LOOK .mp3",
        "WOW I LOVE THE LENCES .mp3", "I LOVE THE EYE LINER .mp3", "LOVELY SHADE .mp3",
        "I LOVE THE MAKE UP .mp3", "LOVELY BLUSHER .mp3", "LOVELY NECKLESS AND EAR RINGS .mp3",
        "THAT'S A CUTE BINDI.mp3"}},
      {"spa compliments",
       "voice",
       {"NICE .mp3", "WONDERFUL .mp3", "SO REFRESHING .mp3", "FEELING GOOD .mp3", "SO NATURAL .mp3",
        "LOVE THIS 1.mp3", "GREAT JOB.mp3", "AHA LOVE THIS .mp3", "WONDERFUL .mp3",
        "THAT'S AWESOME .mp3", "THIS IS WONDERFUL .mp3", "WOW .mp3"}},
      {"hair salon compliments",
       "voice",
       {"BEAUTIFUL .mp3", "MARVELOUS .mp3", "SUPER COOL .mp3", "SUPERB .mp3", "TERIFIC .mp3",
        "THAT'S NCIE .mp3", "THAT'S SPLENDED .mp3", "THIS IS SUPERB .mp3", "VERY GOOD .mp3",
        "WOW .mp3", "WONDERFUL .mp3", "WOW .mp3"}},
      {"dress-up compliments",
       "voice",
       {"GREAT CHOICE .mp3", "LOVELY .mp3", "PERFECT .mp3", "SO STYLISH .mp3", "SPLENDED.mp3",
        "SUPER COOL .mp3", "BEAUTIFUL .mp3", "FABULOUS .mp3", "FAVORITE .mp3", "GREAT .mp3",
        "THAT'S MY FAVORITE .mp3", "THAT'S SPARKLING .mp3", "IT'S MATCHING .mp3", "GREAT .mp3"}},
      {"make-up compliments",
       "voice",
       {"SO GOOD .mp3",
        "THAT'S TERRIFIC .mp3",
        "SPLENDED.mp3",
        "AWESOME .mp3",
        "ROCKING .mp3",
        "LOOKS GOOD ON ME.mp3",
        "NICE .mp3",
        "FABULOUS .mp3",
        "GREAT COLOR .mp3",
        "WONDERFUL .mp3",
        "AMAZING .mp3",
        "I LOVE THE MAKE UP .mp3",
        "LOVELY BLUSHER .mp3",
        "NICE SHADE .mp3",
        "TERRIFIC .mp3",
        "VERY CUTE .mp3",
        "STYLISH .mp3",
        "FUNKY .mp3",
        "SUPER COOL .mp3",
        "SMART HAIR STYLE .mp3",
        "GORGEOUS .mp3",
        "SO STYLISH .mp3",
        "FANTASTIC .mp3",
        "GREAT DESIGN .mp3",
        "VERY STYISH .mp3",
        "LOVELY CHOICE .mp3",
        "LOOKS GOOD ON ME .mp3",
        "WOW .mp3",
        "PERFECT .mp3",
        "SO SWEET .mp3",
        "NICE DESIGN .mp3",
        "VERY STYLISH .mp3"}},
      {"photo lines", "voice", {"WOW WONDERFUL PICTURE .mp3", "LOVELY PHOTO GRAPH .mp3"}},
      {"spa lines",
       "voice",
       {"NO MORE PIMPLE .mp3", "NOT ANY MORE MARKS .mp3", "MY FACE IS GLOWING NOW .mp3"}},
      {"hair salon first-use lines",
       "voice",
       {"SUPERB HAIR STYLE .mp3", "TRIM THE HAIR CAREFULLY .mp3", "LOVE THE CURLS .mp3",
        "WOW GREAT HAIR COLOR .mp3"}},
      {"dress-up lines",
       "voice",
       {"TIME TO SELECT A BEAUTIFUL DRESS.mp3", "I LOVE THE LOOK AND DRESS UP THANK YOU .mp3",
        "LOVE THE ACCESORIES .mp3", "LOVE THE BRESCLETE .mp3", "NICE FOOT WARE .mp3",
        "NICE HAND BAG .mp3"}},
      {"tracks", "music", {"MAIN  SCRREN.mp3", "LEVEL  SCRREN.mp3"}},
      {"effects",
       "effect",
       {"Other button.mp3",
        "Tap Button.mp3",
        "particleSound.mp3",
        "ENDING PARTICLE.mp3",
        "make up sparkle.mp3",
        "camera click.mp3",
        "pimple remove.mp3",
        "Cucumber put.mp3",
        "tape apply.mp3",
        "tape release.mp3",
        "soap rub.mp3",
        "towel.mp3",
        "blue mask.mp3",
        "orange mask.mp3",
        "yellow mask.mp3",
        "COTTON BUD RUB.mp3",
        "eyebrow hair pick.mp3",
        "steam machine.mp3",
        "Powder.mp3",
        "shampoo rub.mp3",
        "shower.mp3",
        "comb.mp3",
        "blower.mp3",
        "scissor cut.mp3",
        "hair trimmer.mp3",
        "razer.mp3",
        "hair straightener.mp3",
        "hair design machine sound.mp3",
        "hair restoration.mp3",
        "spray.mp3"}},
      {"particle files",
       "particle",
       {"Bg_Snow.plist", "eventPartical1.plist", "PhaseCompleteParticle.plist",
        "bubbleParticle.plist", "shower_view1_particle.plist", "steamSp.plist",
        "hairoilparticle1.plist", "New_pimple.plist", "eyebrow_pra.plist", "Shower2New.plist",
        "HairOilParticalNew.plist", "DrierNew.plist", "TapParticalNew.plist"}},
      {"title screen", "picture",
       join(
           {{"MainScreen_Bg1ipad.png", "MainScreen_Bg2ipad.png", "MainScreen_Cloud.png",
             "MainScreen_Cloud1.png", "MainScreen_Char_Girl1.png", "MainScreen_Char_Girl1_1.png",
             "MainScreen_Char_Girl22.png", "MainScreen_Char_Girl2_1.png", "MainScreen_Title_13.png",
             "MainScreen_BTN_SOundon.png", "MainScreen_BTN_SOundoff.png",
             "MainScreen_BTN_Micon.png", "MainScreen_BTN_Micoff.png", "MainScreen_BTN_Play.png"},
            numbered("MainScreen_WaterAnimation_%d.png", 1, 5)})},
      {"activity chooser", "picture",
       join({{"LS_Bgipad.png", "LS_Building.png", "LS_Cloud1.png", "LS_Cloud3.png", "LS_Gamlo.png",
              "LS_Flowers.png", "Setting_home-button.png"},
             numbered("LS_Leave%d.png", 1, 5),
             numbered("LS_Level1_%d.png", 1, 5),
             numbered("LS_Level2_%d.png", 1, 4),
             numbered("LS_Level2_sce%d.png", 1, 3),
             numbered("LS_Level2_str%d.png", 1, 3),
             numbered("LS_Level3_%d.png", 1, 6),
             numbered("LS_Level4_%d.png", 1, 4),
             numbered("LS_Level5_%d.png", 1, 5),
             numbered("Level%d_ch.png", 1, 5)})},
      {"settings panel", "picture",
       join({numbered("Setting_%d_1.png", 1, 5),
             {"Setting_3_2.png", "Setting_4_2.png", "Setting_previous-button.png",
              "Setting_next-button.png"}})},
      {"hint hand", "picture", {"Indication_Hand.png", "Indication.png"}},
      {"make-up face", "picture",
       join({{"Phase2_CHAR_Character_Face.png", "Phase2_CHAR_Character_FaceEye.png",
              "Phase2_CHAR_LEFT_Eye_Back.png", "Phase2_CHAR_RIGHT_Eye_Back.png",
              "Phase2_CHAR_Character_Back.png", "Phase2_CHAR_Closed_Eyes.png",
              "Phase2_CHAR_Eyebrow.png", "Phase2_CHAR_Hair_OnChar_HairDefault.png",
              "Phase2_CHAR_Lips_OnCharDefaultpng.png"},
             numbered("Phase2_CHAR_EYE-LENCE_OnChar_%d.png", 1, 10),
             numbered("Phase2_CHAR_EYE-LASH_OnChar_1_%d.png", 1, 4),
             numbered("Phase2_CHAR_EYE-LASH_OnChar_4_%d.png", 1, 4),
             numbered("Phase2_CHAR_BLUSH_SET1_OnChar_%d.png", 1, 5),
             numbered("Phase2_CHAR_BLUSH_SET2_OnChar_%d.png", 1, 5),
             numbered("Phase2_CHAR_EYE-SHADOW_OnChar_%d.png", 1, 10),
             numbered("Phase2_CHAR_Lips_OnChar_%d.png", 1, 10),
             numbered("Phase2_CHAR_Hair_OnChar_Hair_%d.png", 1, 10),
             numbered("Phase2_CHAR_NoseRing_OnChar_%d.png", 1, 10),
             numbered("Phase2_CHAR_BINDO_OnCHAR_%d.png", 1, 10),
             numbered("Phase2_CHAR_Necklace_OnChar_Necklace_%d.png", 1, 15),
             numbered("Phase2_CHAR_Necklace_OnChar_Earings_%d.png", 1, 15)})},
      {"make-up panel", "picture",
       join({{"Phase2_BG_Background_i-pad.png", "panel_new.png",
              "Phase2_Panel_Arrow_Right_Arrow.png", "Phase2_Panel_Arrow_Left_Arrow.png",
              "Phase2_Panel_Arrow_Right_Arrow_Selected.png",
              "Phase2_Panel_Arrow_Left_Arrow_Selected.png",
              "Phase2_CHAR_EYE-LASH_OnPanel_COlorBottal_Shadow.png",
              "Phase2_CHAR_EYE-LASH_OnPanel_Brushes_Shadow.png",
              "Phase2_CHAR_EYE-SHADOW_OnPanel_Brush_Shadow.png",
              "Phase2_CHAR_EYE-SHADOW_OnPanel_Brush.png", "Phase2_CHAR_Lips_OnPanel_Shadow.png",
              "Phase2_CHAR_EYE-SHADOW_OnUse_Brush_Use.png", "MackUpViewHiddenImage.png",
              "MackpUp_Lips_Indication.png", "MackpUp_Blush_Indication.png",
              "MackpUp_EyeShadow_Indication.png"},
             numbered("Phase2_CHAR_EYE-LENCE_OnPanel_%d.png", 2, 10),
             numbered("Phase2_CHAR_EYE-LASH_OnPanel_COlorBottal_%d.png", 1, 4),
             numbered("Phase2_CHAR_EYE-LASH_OnPanel_Brushes_2_%d.png", 1, 4),
             numbered("Phase2_CHAR_EYE-SHADOW_OnPanel_%d.png", 1, 10),
             numbered("Phase2_CHAR_Lips_OnPanel_%d.png", 1, 10),
             numbered("Phase2_CHAR_BLUSH_SET1_OnPanel_Box_%d.png", 1, 5),
             numbered("Phase2_CHAR_BLUSH_SET2_OnPanel_Box_%d.png", 1, 5),
             numbered("Phase2_CHAR_BLUSH_SET1_OnPanel_Brush_%d.png", 1, 5),
             numbered("Phase2_CHAR_BLUSH_SET2_OnPanel_Brush_%d.png", 1, 5),
             numbered("Phase2_CHAR_BLUSH_SET1_OnUse_Brush_%d.png", 1, 5),
             numbered("Phase2_CHAR_BLUSH_SET2_OnUse_Brush_%d.png", 1, 5),
             numbered("Phase2_CHAR_NoseRing_OnPanel_%d.png", 1, 10),
             numbered("Phase2_CHAR_Hair_OnPanel_Hair_%d.png", 1, 10),
             numbered("Phase2_CHAR_Necklace_OnPanel_Necklace_%d.png", 1, 15),
             numbered("Phase2_CHAR_BINDO_OnPanel_%d.png", 1, 10)})},
      {"dress-up wardrobe", "picture",
       join({{"Dressup_bg.png", "Dressup_OnUP.png", "Dressup_OnDown.png"},
             numbered("Dressup_Leftpanel%d.png", 1, 6),
             numbered("Dressup_Rightpanel%d.png", 1, 6),
             numbered("Dressop_Panel_Hair%d.png", 1, 10),
             numbered("Dressop_Panel_Necles%d.png", 1, 15),
             numbered("Dressop_Panel_Dress%d.png", 1, 9),
             numbered("Dressop_Panel_Braclet%d.png", 1, 12),
             numbered("Dressop_Panel_Shoes%d.png", 1, 9),
             numbered("Dressop_Panel_Bag%d.png", 1, 10)})},
      {"dress-up girl", "picture",
       join({{"Dressup_body1.png", "Dressop_Use_Dressdef.png", "Dressop_Use_Shoesdef.png"},
             numbered("Dressop_Use_Hair%d.png", 1, 10),
             numbered("Dressop_Use_Necles%d.png", 1, 15),
             numbered("Dressop_Use_Earing%d.png", 1, 15),
             numbered("Dressop_Use_Dress%d.png", 1, 9),
             numbered("Dressop_Use_Breclet%d.png", 1, 12),
             numbered("Dressop_Use_Shoes%d.png", 1, 9),
             numbered("Dressop_Use_Bag%d.png", 1, 10)})},
      {"photo shoot", "picture",
       join({{"CV_ipadsky.png", "CV_ipadbg.png", "CV_tajmahal.png", "CV_tajmahal_shadow.png",
              "CV_cloud_1.png", "CV_cloud_2.png", "Setting_Camera.png", "Setting_Close.png",
              "CV_frame.png", "CV_white_flash.png", "CV_PopupBg.png", "Complete_PopupBg.png"},
             numbered("CV_water%d.png", 1, 10),
             numbered("CV_mapBird%d.png", 1, 9)})},

  };
  return g;
}

// Carries one NameGroup as its parameter and needs no set-up, because the manifest is reached
// through manifest().
class GameNames : public testing::TestWithParam<NameGroup> {};

// Runs once per group, so a missing name in one group does not hide failures in the others.
TEST_P(GameNames, AreInTheManifestWithTheirKind) {
  for (const std::string& file : GetParam().files) {
    // The lookup is by the exact key, blanks and case included: "LOOKS GOOD ON ME.mp3" and "LOOKS
    // GOOD ON ME .mp3" are two different entries, and both are listed in the make-up compliments.
    auto it = manifest().find(file);
    // This has to be an ASSERT, because the next check reads through the iterator, which must not
    // be done at end(). It also ends the group at its first missing name, so later ones show up in
    // the next run. The quotes in the message make a blank before ".mp3" visible.
    ASSERT_NE(it, manifest().end()) << "\"" << file << "\" is not in the manifest";
    // A wrong kind does not stop the loop, so one run reports all of them up to the first missing
    // name.
    EXPECT_EQ(it->second.kind, GetParam().kind) << "\"" << file << "\"";
  }
}

// Without this generator gtest would number the groups; with it a failure names its group, as in
// Groups/GameNames.AreInTheManifestWithTheirKind/make_up_face.
INSTANTIATE_TEST_SUITE_P(Groups, GameNames, testing::ValuesIn(groups()),
                         [](const testing::TestParamInfo<NameGroup>& p) {
                           std::string n;
                           // Test names may hold only letters, digits and underscores, so "make-up
                           // face" becomes "make_up_face". The cast in the loop is needed because
                           // isalnum is undefined for a negative char.
                           for (char ch : std::string(p.param.what))
                             n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return n;
                         });

// A voice line names the words it says; the spoken text must say them (correctly
// spelled), not be left empty or copied from the file name's misspelling.
TEST(VoiceTable, SpokenTextIsWordsNotTheFileName) {
  // Walks the manifest itself and not groups(), so a voice line that no group lists is checked
  // too.
  for (auto& [file, e] : manifest()) {
    if (e.kind != "voice") continue;
    // A voice entry's maker is this prefix followed by the spoken text. The blank after the colon
    // belongs to the prefix; left out here, it would stay at the front of the text and spoil the
    // comparisons below.
    const std::string prefix = "assets/voices.tsv: ";
    // compare() copes with a maker shorter than the prefix and reports a difference. The ASSERT
    // then stops the test before substr(), which would throw if it started beyond the end of the
    // string.
    ASSERT_EQ(e.maker.compare(0, prefix.size(), prefix), 0) << file;
    const std::string text = e.maker.substr(prefix.size());
    EXPECT_FALSE(text.empty()) << file;
    // Catches a file name pasted in whole, extension included; the next check catches one pasted
    // without it.
    EXPECT_EQ(text.find(".mp3"), std::string::npos) << file;
    // Taking off four characters removes ".mp3" and leaves a blank before it in place: "LOVELY
    // SHADE .mp3" is compared as "LOVELY SHADE ". The comparison is exact, so text that differs
    // just in case or punctuation passes.
    EXPECT_NE(text, file.substr(0, file.size() - 4)) << file;
  }
  // The loop cannot tell whether a text is spelled correctly, so one row is pinned in full: the
  // file says LENCES, the spoken text "lenses". at() throws if the entry is gone, which fails the
  // test as well.
  EXPECT_EQ(manifest().at("WOW I LOVE THE LENCES .mp3").maker,
            "assets/voices.tsv: Wow, I love the lenses!");
}

}  // namespace
}  // namespace zrtest
