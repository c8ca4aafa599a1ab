#include "document/coefficient_texts.h"

#include <array>

#include "language/translation.h"
#include "player/coefficients.h"

namespace {

// What each coefficient weighs, in the order of coefficientNames; "eigen"
// is the side whose move is weighed. The figures are those of Meister's
// leaf evaluation.
constexpr std::array<const char*, 12> weighs{
    /* collibsmin */ "wenigste Freiheiten einer eigenen Gruppe (bis 4 gezählt)",
    /* opplibsmin */ "wenigste Freiheiten einer gegnerischen Gruppe (bis 4 gezählt)",
    /* collibs    */ "Freiheiten je eigener Gruppe im Mittel",
    /* opplibs    */ "Freiheiten je gegnerischer Gruppe im Mittel",
    /* colctrl    */ "freie Punkte nur neben eigenen Steinen, je 10 Punkte des Bretts",
    /* oppctrl    */ "freie Punkte nur neben gegnerischen Steinen, je 10 Punkte des Bretts",
    /* colgroups  */ "Zahl der eigenen Gruppen",
    /* oppgroups  */ "Zahl der gegnerischen Gruppen",
    /* colDist    */ "mittlerer Abstand der eigenen Steine von der Brettmitte",
    /* oppDist    */ "mittlerer Abstand der gegnerischen Steine von der Brettmitte",
    /* colweak    */ "eigene Gruppen mit nur zwei Freiheiten (ein Zug vor dem Atari)",
    /* oppweak    */ "gegnerische Gruppen mit nur zwei Freiheiten (ein Zug vor dem Atari)",
};
static_assert(weighs.size() == coefficientNames.size());

constexpr const char* tooltip =
    "%1 – %2\nDie Zahl daneben ist das Gewicht, mit dem der Meister das in seiner Bewertung "
    "einer Stellung zählt.";

}  // namespace

std::string coefficientTooltip(std::size_t index) {
  if (index >= weighs.size()) return {};
  return withArguments(tooltip, {coefficientNames[index], weighs[index]});
}
