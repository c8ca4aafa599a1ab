/*
 * Builds the tooltip for one training coefficient from its name and a short explanation, both put
 * into one shared sentence. The explanations stand in a table that runs parallel to
 * coefficientNames, and the safe points' weight is handled as one further index behind it. Texts
 * are held in German and translated on each call.
 */
#include "document/coefficient_texts.h"

#include <array>

#include "language/translation.h"
#include "player/coefficients.h"

namespace {

// What each coefficient weighs, in the order of coefficientNames; "eigen"
// is the side whose move is weighed. The figures are those of Meister's
// leaf evaluation.
constexpr std::array<const char*, 12> weighs{
    /* collibsmin */ translatable("wenigste Freiheiten einer eigenen Gruppe (bis 4 gezählt)"),
    /* opplibsmin */ translatable("wenigste Freiheiten einer gegnerischen Gruppe (bis 4 gezählt)"),
    /* collibs    */ translatable("Freiheiten je eigener Gruppe im Mittel"),
    /* opplibs    */ translatable("Freiheiten je gegnerischer Gruppe im Mittel"),
    /* colctrl    */
    translatable("freie Punkte nur neben eigenen Steinen, je 10 Punkte des Bretts"),
    /* oppctrl    */
    translatable("freie Punkte nur neben gegnerischen Steinen, je 10 Punkte des Bretts"),
    /* colgroups  */ translatable("Zahl der eigenen Gruppen"),
    /* oppgroups  */ translatable("Zahl der gegnerischen Gruppen"),
    /* colDist    */ translatable("mittlerer Abstand der eigenen Steine von der Brettmitte"),
    /* oppDist    */ translatable("mittlerer Abstand der gegnerischen Steine von der Brettmitte"),
    /* colweak    */ translatable("eigene Gruppen mit nur zwei Freiheiten (ein Zug vor dem Atari)"),
    /* oppweak    */
    translatable("gegnerische Gruppen mit nur zwei Freiheiten (ein Zug vor dem Atari)"),
};
// This catches a coefficient added or removed on one side only. It compares sizes, not order, so a
// reordering of coefficientNames has to be repeated in weighs by hand.
static_assert(weighs.size() == coefficientNames.size());

constexpr const char* tooltip = translatable(
    "%1 – %2\nDie Zahl daneben ist das Gewicht, mit dem der Meister das in seiner Bewertung "
    "einer Stellung zählt.");

}  // namespace

std::string coefficientTooltip(std::size_t index) {
  // Index 12, one past the last table entry, has no row in either array and must be answered
  // before the lookup below.
  if (index == weighs.size())
    return withArguments(
        translate(tooltip),
        {safePointsName,
         translate("freie Punkte, auf die eine Seite setzen kann, ohne sich in Atari zu bringen: "
                   "je Punkt, den die Seite am Zug mehr hat als der Gegner")});
  if (index > weighs.size()) return {};
  return withArguments(translate(tooltip), {coefficientNames[index], translate(weighs[index])});
}
