#pragma once

#include "EditorApplication.h"
#include "MultipleDocumentApplication.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class cButton;
class EditField;
class cButtonPreview;
class WNDMain;

// Small templates of solid pieces whose colours tell the state and the piece apart, in a
// bundle of the test's own (its Resources are the built bundle's).
namespace EditorFixture {
constexpr int kCapWidth = 10;
constexpr int kTileWidth = 1;
constexpr int kHeight = 20;

// The colour of a piece: state 0 normal, 1 mouse-over, 2 mouse-down; piece 0 left, 1 middle,
// 2 right.
QColor PieceColor(int state, int piece);

// Makes the bundle with these template folders and points the main bundle at it.
// A name in incomplete lacks its "middle.png".
QString MakeBundle(const QStringList &templates, const QStringList &incomplete = {});
// The bundle's plug-ins folder.
QString PlugInsPath();
// A fresh folder in the test's temporary folder.
QString NewFolder(const QString &name);
// The file's bytes; empty when it cannot be read.
QByteArray ReadFile(const QString &path);
// The new design ("Click Here!", Arial 14, width 150, zoom 50, centred) on the "Plain"
// template, linked to an example page and rendered once.
std::shared_ptr<cButton> NewButton();
// Makes the field's window the active one and replaces the field's text by typing, as the user
// does; the keyboard focus stays in the field, so keys pressed next go through the window's menus.
void Retype(EditField &field, const QString &text);
}

// An application object for the editor: the document framework plus the template list.
class TestApplication : public MultipleDocumentApplication, public EditorApplication
{
public:
    TestApplication();
    std::vector<std::shared_ptr<cButtonPreview>> templates;
    std::vector<std::shared_ptr<cButtonPreview>> &Templates() override { return templates; }
    // Loads every complete template of the bundle's plug-ins folder.
    void LoadTemplates();
    QString GetApplicationIdentifier() override { return QStringLiteral("com.tolv.vellumark"); }
};
