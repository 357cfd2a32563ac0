#pragma once
// Screens are named by number: Form1, Form2, ... The game's own are listed here by
// name so that code refers to them checked by the compiler.
#include <string>

namespace zerathon {

struct ScreenId {
  int number = 0;
  friend bool operator==(const ScreenId&, const ScreenId&) = default;
  friend auto operator<=>(const ScreenId&, const ScreenId&) = default;
};

inline std::string ScreenName(ScreenId id) { return "Form" + std::to_string(id.number); }

inline constexpr ScreenId Form1{1};
inline constexpr ScreenId Form2{2};
inline constexpr ScreenId Form3{3};
inline constexpr ScreenId Form4{4};
inline constexpr ScreenId Form5{5};
inline constexpr ScreenId Form6{6};
inline constexpr ScreenId Form7{7};
inline constexpr ScreenId Form8{8};
inline constexpr ScreenId Form9{9};
inline constexpr ScreenId Form10{10};
inline constexpr ScreenId Form11{11};
inline constexpr ScreenId Form12{12};
inline constexpr ScreenId Form13{13};
inline constexpr ScreenId Form14{14};
inline constexpr ScreenId Form15{15};
inline constexpr ScreenId Form16{16};
inline constexpr ScreenId Form17{17};
inline constexpr ScreenId Form18{18};
inline constexpr ScreenId Form19{19};
inline constexpr ScreenId Form20{20};
inline constexpr ScreenId Form21{21};
inline constexpr ScreenId Form22{22};
inline constexpr ScreenId Form23{23};
inline constexpr ScreenId Form24{24};
inline constexpr ScreenId Form25{25};
inline constexpr ScreenId Form26{26};
inline constexpr ScreenId Form27{27};
inline constexpr ScreenId Form28{28};
inline constexpr ScreenId Form29{29};
inline constexpr ScreenId Form30{30};
inline constexpr ScreenId Form31{31};
inline constexpr ScreenId Form32{32};
inline constexpr ScreenId Form33{33};
inline constexpr ScreenId Form34{34};
inline constexpr ScreenId Form35{35};
inline constexpr ScreenId Form36{36};
inline constexpr ScreenId Form37{37};
inline constexpr ScreenId Form38{38};
inline constexpr ScreenId Form39{39};
inline constexpr ScreenId Form40{40};
inline constexpr ScreenId Form41{41};
inline constexpr ScreenId Form42{42};
inline constexpr ScreenId Form43{43};
inline constexpr ScreenId Form44{44};
inline constexpr ScreenId Form45{45};
inline constexpr ScreenId Form46{46};
inline constexpr ScreenId Form47{47};
inline constexpr ScreenId Form48{48};
inline constexpr ScreenId Form49{49};
inline constexpr ScreenId Form50{50};
inline constexpr ScreenId Form51{51};
inline constexpr ScreenId Form52{52};
inline constexpr ScreenId Form53{53};
inline constexpr ScreenId Form54{54};
inline constexpr ScreenId Form55{55};
inline constexpr ScreenId Form56{56};
inline constexpr ScreenId Form57{57};
inline constexpr ScreenId Form58{58};
inline constexpr ScreenId Form59{59};
inline constexpr ScreenId Form60{60};

}  // namespace zerathon
