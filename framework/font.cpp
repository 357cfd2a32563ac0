/*
 * Maps each FontFamily to the face name the screens ask for.
 */
#include "framework/font.h"

namespace zerathon {

std::string_view FamilyName(FontFamily family) {
  switch (family) {
    case FontFamily::Vorunda:
      return "Vorunda BT";
    case FontFamily::VorundaFilm:
      return "Vorunda Film BT";
    case FontFamily::VorrakStilleto:
      return "VorrakStilleto";
  }
  // A value outside the enum falls back to the Vorunda BT face.
  return "Vorunda BT";
}

}  // namespace zerathon
