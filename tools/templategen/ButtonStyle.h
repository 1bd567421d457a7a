#pragma once

#include <QColor>
#include <QGradientStops>
#include <QString>
#include <vector>

// One state of a template: how the button's body is painted. Every effect only varies from top
// to bottom inside the straight part of the button, so the middle tile repeats without seams.
struct ButtonLook {
  QGradientStops body;           // face, top (0) to bottom (1)
  QColor border;                 // outline; transparent for none
  QColor baseEdge;               // a solid lip below the face (flat buttons); transparent for none
  int baseEdgeHeight = 0;
  int sink = 0;                  // pressed: how far the face sits below its resting top
  double glossTop = 0.0;         // white sheen over the upper part: opacity at its top...
  double glossBottom = 0.0;      // ...and at its lower edge
  double glossHeight = 0.5;      // share of the face the sheen covers
  QColor bottomGlow;             // light rising from the bottom edge (gel); transparent for none
  QColor topHighlight;           // one-pixel bright line inside the top edge
  double innerShadow = 0.0;      // pressed: darkness pushed in from the top edge
  QColor outerGlow;              // halo around the button (mouse-over); transparent for none
  QColor dropShadow;             // soft shade under the button; transparent for none
};

// A whole template: geometry shared by its three states, and the three looks.
struct ButtonStyle {
  QString name;                  // the template folder's name
  int height = 32;               // height of every piece
  int capWidth = 14;             // width of both caps
  int tileWidth = 4;             // width of the repeated middle tile
  double radius = 6.0;           // corner radius of the face
  int margin = 2;                // transparent room around the face for glow and shadow
  QColor caption;                // caption colour shown on the contact sheet
  QColor overCaption;
  QColor downCaption;
  ButtonLook normal;
  ButtonLook over;
  ButtonLook down;
};

// The templates that ship with the program.
std::vector<ButtonStyle> shippedButtonStyles();
