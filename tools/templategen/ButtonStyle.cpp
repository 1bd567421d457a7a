/*
 * Builds the fixed set of button styles the template generator ships, each as a ButtonStyle value
 * filled in field by field. Every style sets its size and caption colours, then describes its
 * normal state. The over and down states start as copies of normal and change only what differs,
 * so any field not reassigned is inherited from normal. rubyGlass starts from a complete
 * glossyBlue and recolours it, and shippedButtonStyles returns all of them in a fixed order.
 */
#include "ButtonStyle.h"

namespace {

// Turns (position, colour) pairs into gradient stops in the order given, with positions running
// from 0 to 1.
QGradientStops ramp(std::initializer_list<std::pair<double, QColor>> points) {
  QGradientStops stops;
  for (const auto& [at, colour] : points) stops.append({at, colour});
  return stops;
}

// Alpha defaults to 255, so a colour built from three parts is fully opaque.
QColor rgba(int r, int g, int b, int a = 255) { return QColor(r, g, b, a); }

ButtonStyle glossyBlue() {
  ButtonStyle s;
  s.name = "Glossy Blue";
  s.height = 34;
  s.capWidth = 16;
  s.radius = 8;
  s.margin = 3;
  s.caption = rgba(255, 255, 255);
  s.overCaption = rgba(255, 255, 255);
  s.downCaption = rgba(215, 230, 250);

  s.normal.body = ramp({{0, rgba(86, 156, 232)}, {0.5, rgba(44, 118, 212)}, {1, rgba(31, 92, 184)}});
  s.normal.border = rgba(22, 70, 142);
  s.normal.glossTop = 0.65;
  s.normal.glossBottom = 0.12;
  s.normal.glossHeight = 0.48;
  s.normal.dropShadow = rgba(0, 0, 0, 50);

  // Over keeps normal's glossBottom, glossHeight and caption-independent settings, and overrides
  // only the body, border, glossTop and effects.
  s.over = s.normal;
  s.over.body = ramp({{0, rgba(120, 186, 248)}, {0.5, rgba(70, 146, 236)}, {1, rgba(48, 118, 214)}});
  s.over.border = rgba(30, 88, 170);
  s.over.glossTop = 0.75;
  s.over.outerGlow = rgba(90, 170, 255, 200);
  // A default QColor is invalid; assigning it replaces the drop shadow copied from normal, and the
  // outer glow takes its place.
  s.over.dropShadow = QColor();

  // Down is copied from normal, not from over, so it has no outer glow.
  s.down = s.normal;
  s.down.body = ramp({{0, rgba(22, 72, 150)}, {0.55, rgba(30, 92, 178)}, {1, rgba(46, 116, 204)}});
  s.down.border = rgba(14, 50, 108);
  s.down.glossTop = 0.22;
  s.down.glossBottom = 0.04;
  s.down.innerShadow = 0.45;
  s.down.dropShadow = QColor();
  return s;
}

ButtonStyle flatGreen() {
  ButtonStyle s;
  s.name = "Flat Green";
  s.height = 32;
  s.capWidth = 12;
  s.radius = 4;
  s.margin = 1;
  s.caption = rgba(255, 255, 255);
  s.overCaption = rgba(255, 255, 255);
  s.downCaption = rgba(228, 246, 234);

  // Two stops of the same colour make a flat body with no visible gradient.
  s.normal.body = ramp({{0, rgba(46, 184, 104)}, {1, rgba(46, 184, 104)}});
  s.normal.baseEdge = rgba(30, 132, 73);
  s.normal.baseEdgeHeight = 3;

  s.over = s.normal;
  s.over.body = ramp({{0, rgba(64, 204, 124)}, {1, rgba(64, 204, 124)}});
  s.over.baseEdge = rgba(36, 148, 84);

  s.down = s.normal;
  s.down.body = ramp({{0, rgba(34, 150, 84)}, {1, rgba(38, 160, 90)}});
  // Down removes the copied base edge, by both an invalid colour and a zero height, and sets sink
  // and a light inner shadow instead.
  s.down.baseEdge = QColor();
  s.down.baseEdgeHeight = 0;
  s.down.sink = 2;
  s.down.innerShadow = 0.18;
  return s;
}

ButtonStyle darkSlate() {
  ButtonStyle s;
  s.name = "Dark Slate";
  s.height = 32;
  s.capWidth = 12;
  s.radius = 5;
  s.margin = 2;
  s.caption = rgba(232, 236, 241);
  s.overCaption = rgba(255, 255, 255);
  s.downCaption = rgba(170, 206, 240);

  s.normal.body = ramp({{0, rgba(84, 95, 110)}, {1, rgba(47, 54, 64)}});
  s.normal.border = rgba(24, 28, 34);
  s.normal.topHighlight = rgba(255, 255, 255, 70);
  s.normal.dropShadow = rgba(0, 0, 0, 60);

  s.over = s.normal;
  s.over.body = ramp({{0, rgba(100, 113, 130)}, {1, rgba(58, 67, 79)}});
  s.over.border = rgba(64, 148, 226);
  s.over.topHighlight = rgba(255, 255, 255, 90);
  s.over.outerGlow = rgba(70, 160, 240, 150);
  s.over.dropShadow = QColor();

  s.down = s.normal;
  s.down.body = ramp({{0, rgba(30, 35, 42)}, {1, rgba(46, 53, 62)}});
  s.down.border = rgba(16, 19, 23);
  s.down.topHighlight = QColor();
  s.down.innerShadow = 0.5;
  // A translucent white shadow replaces the dark one copied from normal.
  s.down.dropShadow = rgba(255, 255, 255, 28);
  return s;
}

ButtonStyle pillOrange() {
  ButtonStyle s;
  s.name = "Pill Orange";
  s.tileWidth = 2;  // keeps the round caps narrow
  s.height = 32;
  s.margin = 2;
  // The radius is half the height inside the margins: (32 - 2 * 2) / 2.0 = 14.
  s.radius = (s.height - 2 * s.margin) / 2.0;
  // The cap spans the margin, the radius, the tile and one more: 2 + 14 + 2 + 1 = 19.
  s.capWidth = s.margin + 14 + s.tileWidth + 1;
  s.caption = rgba(255, 255, 255);
  s.overCaption = rgba(255, 255, 255);
  s.downCaption = rgba(255, 236, 214);

  s.normal.body = ramp({{0, rgba(255, 162, 64)}, {0.5, rgba(240, 116, 18)}, {1, rgba(218, 94, 8)}});
  s.normal.border = rgba(176, 74, 6);
  s.normal.glossTop = 0.55;
  s.normal.glossBottom = 0.08;
  s.normal.glossHeight = 0.5;
  s.normal.dropShadow = rgba(0, 0, 0, 45);

  s.over = s.normal;
  s.over.body = ramp({{0, rgba(255, 184, 96)}, {0.5, rgba(252, 138, 40)}, {1, rgba(236, 112, 20)}});
  s.over.border = rgba(196, 90, 12);
  s.over.glossTop = 0.65;
  s.over.outerGlow = rgba(255, 170, 60, 170);
  s.over.dropShadow = QColor();

  s.down = s.normal;
  s.down.body = ramp({{0, rgba(186, 78, 6)}, {0.6, rgba(210, 96, 12)}, {1, rgba(228, 120, 30)}});
  s.down.border = rgba(146, 60, 4);
  s.down.glossTop = 0.18;
  s.down.glossBottom = 0.03;
  s.down.innerShadow = 0.35;
  s.down.dropShadow = QColor();
  return s;
}

ButtonStyle aquaGel() {
  ButtonStyle s;
  s.name = "Aqua Gel";
  s.tileWidth = 2;  // keeps the round caps narrow
  s.height = 34;
  s.margin = 2;
  // (34 - 2 * 2) / 2.0 = 15, half the inner height.
  s.radius = (s.height - 2 * s.margin) / 2.0;
  // 2 + 15 + 2 + 1 = 20, built the same way as pillOrange's cap.
  s.capWidth = s.margin + 15 + s.tileWidth + 1;
  s.caption = rgba(10, 40, 80);
  s.overCaption = rgba(0, 30, 70);
  s.downCaption = rgba(255, 255, 255);

  // The body ends lighter than its middle, unlike the other gradients, which darken steadily.
  s.normal.body = ramp({{0, rgba(120, 176, 232)}, {0.5, rgba(70, 138, 218)}, {1, rgba(92, 170, 240)}});
  s.normal.border = rgba(46, 98, 168, 220);
  s.normal.glossTop = 0.85;
  s.normal.glossBottom = 0.2;
  s.normal.glossHeight = 0.45;
  // bottomGlow is set on normal before the copies are made, so over and down inherit it and then
  // each set their own.
  s.normal.bottomGlow = rgba(190, 236, 255, 210);
  s.normal.dropShadow = rgba(20, 50, 90, 55);

  s.over = s.normal;
  s.over.body = ramp({{0, rgba(140, 198, 248)}, {0.5, rgba(82, 158, 238)}, {1, rgba(110, 190, 252)}});
  s.over.bottomGlow = rgba(210, 246, 255, 235);
  s.over.outerGlow = rgba(110, 190, 255, 160);
  s.over.dropShadow = QColor();

  s.down = s.normal;
  s.down.body = ramp({{0, rgba(38, 92, 170)}, {0.5, rgba(30, 84, 168)}, {1, rgba(52, 120, 204)}});
  s.down.border = rgba(24, 62, 124, 230);
  s.down.glossTop = 0.45;
  s.down.glossBottom = 0.08;
  s.down.bottomGlow = rgba(120, 200, 255, 160);
  s.down.innerShadow = 0.25;
  s.down.dropShadow = QColor();
  return s;
}

ButtonStyle steelOutline() {
  ButtonStyle s;
  s.name = "Steel Outline";
  s.height = 30;
  s.capWidth = 10;
  s.radius = 2;
  s.margin = 1;
  s.caption = rgba(40, 46, 54);
  s.overCaption = rgba(22, 78, 140);
  s.downCaption = rgba(20, 24, 30);

  // The two stops close together at 0.48 and 0.52 give a near step across the middle of the body.
  s.normal.body = ramp({{0, rgba(246, 247, 249)}, {0.48, rgba(218, 222, 227)}, {0.52, rgba(205, 210, 216)},
                        {1, rgba(228, 231, 235)}});
  s.normal.border = rgba(122, 130, 140);
  s.normal.topHighlight = rgba(255, 255, 255, 230);
  s.normal.dropShadow = rgba(0, 0, 0, 40);

  s.over = s.normal;
  s.over.body = ramp({{0, rgba(250, 252, 255)}, {0.48, rgba(228, 234, 242)}, {0.52, rgba(214, 222, 232)},
                      {1, rgba(236, 241, 247)}});
  s.over.border = rgba(58, 128, 204);
  s.over.dropShadow = rgba(58, 128, 204, 70);

  s.down = s.normal;
  s.down.body = ramp({{0, rgba(178, 184, 192)}, {0.5, rgba(196, 201, 208)}, {1, rgba(212, 216, 222)}});
  s.down.border = rgba(92, 100, 110);
  s.down.topHighlight = QColor();
  s.down.innerShadow = 0.22;
  s.down.dropShadow = rgba(255, 255, 255, 120);
  return s;
}

ButtonStyle rubyGlass() {
  // All three states come from glossyBlue, so gloss settings not changed below keep glossyBlue's
  // values: over keeps glossTop 0.75, and down keeps glossTop 0.22 and innerShadow 0.45.
  ButtonStyle s = glossyBlue();
  s.name = "Ruby Glass";
  s.height = 32;
  s.capWidth = 14;
  s.radius = 6;
  s.margin = 2;
  // Caption and overCaption stay white, as in glossyBlue.
  s.downCaption = rgba(255, 222, 222);

  s.normal.body = ramp({{0, rgba(232, 84, 84)}, {0.5, rgba(204, 40, 48)}, {1, rgba(168, 24, 36)}});
  s.normal.border = rgba(122, 14, 24);
  s.normal.glossTop = 0.6;
  s.normal.glossBottom = 0.1;

  // Over and down were copied inside glossyBlue before the new normal body was set, so they do not
  // pick it up; each state's body and border are set here explicitly.
  s.over.body = ramp({{0, rgba(246, 112, 108)}, {0.5, rgba(224, 60, 64)}, {1, rgba(190, 34, 44)}});
  s.over.border = rgba(140, 20, 30);
  s.over.outerGlow = rgba(255, 90, 90, 170);

  s.down.body = ramp({{0, rgba(130, 14, 24)}, {0.55, rgba(160, 24, 34)}, {1, rgba(190, 38, 46)}});
  s.down.border = rgba(96, 8, 16);
  return s;
}

ButtonStyle softGrey() {
  ButtonStyle s;
  s.name = "Soft Grey";
  s.height = 30;
  s.capWidth = 12;
  s.radius = 7;
  s.margin = 1;
  s.caption = rgba(56, 60, 66);
  s.overCaption = rgba(30, 34, 40);
  s.downCaption = rgba(30, 34, 40);

  s.normal.body = ramp({{0, rgba(250, 250, 251)}, {1, rgba(230, 232, 235)}});
  s.normal.border = rgba(190, 194, 200);
  s.normal.dropShadow = rgba(0, 0, 0, 30);

  s.over = s.normal;
  s.over.body = ramp({{0, rgba(253, 253, 254)}, {1, rgba(238, 240, 243)}});
  s.over.border = rgba(160, 166, 174);
  s.over.dropShadow = rgba(0, 0, 0, 45);

  s.down = s.normal;
  s.down.body = ramp({{0, rgba(214, 217, 222)}, {1, rgba(230, 232, 236)}});
  s.down.border = rgba(160, 166, 174);
  // A faint inner shadow and a light drop shadow are the only effects in down; there is no gloss
  // to change.
  s.down.innerShadow = 0.12;
  s.down.dropShadow = rgba(255, 255, 255, 160);
  return s;
}

}  // namespace

// Each call builds fresh values, and the order listed here is the order callers receive.
std::vector<ButtonStyle> shippedButtonStyles() {
  return {glossyBlue(), flatGreen(), darkSlate(), pillOrange(), aquaGel(), steelOutline(), rubyGlass(),
          softGrey()};
}
