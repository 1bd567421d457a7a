#pragma once

#include "Color.h"
#include "cButtonTemplate.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class FolderItem;
class Picture;
class XmlNode;

// The button being designed in one document: a template plus everything set on top of it,
// the state flags that choose what is rendered, and the result of the last render.
// Fields are public; the editor writes them and then asks for a render.
class cButton : public cButtonTemplate
{
public:
    // Has no effect.
    virtual void LoadButton(const std::shared_ptr<cButtonTemplate> &source);
    // Three pictures per state, each as left cap, middle tile, right cap, in the order
    // normal, mouse-down, mouse-over; states not in the list keep their pictures.
    virtual void LoadButton(const std::vector<std::shared_ptr<Picture>> &pictures);
    // Renders the current state into a new FinalButtonPicture.
    virtual void DrawButton();
    // Height of the last render; before one, the normal middle tile's height, else 5.
    virtual int GetHeight() const;
    // The style sheet of the CSS export; sets className to a new random class name.
    virtual QString OutCSSGet(QString &className, const QString &imageURL);
    // An image file name made from the caption that no item in folder bears yet.
    virtual QString GetFileName(const std::shared_ptr<FolderItem> &folder, const QString &extension);
    // The three states side by side, for the CSS export.
    virtual std::shared_ptr<Picture> OutCSSGetButton(bool justBackground);
    // Width of the last render; 0 before one.
    virtual int GetWidth() const;
    // The link tag of the style sheet and the button's markup, for the CSS export.
    virtual void OutCSSGetHTML(QString &head, QString &body, const QString &cssFile, const QString &className) const;
    // The normal state, for the plain HTML export.
    virtual std::shared_ptr<Picture> OutHTMLGetButton();
    // The image tag of the plain HTML export.
    virtual QString OutHTMLGet(const QString &imageName) const;
    // The caption as the editor draws it, the Caption field shows it and the exported page
    // writes it: a tab and each line break (CR LF counting as one) become one blank. Caption
    // itself keeps what the document holds.
    QString ShownCaption() const;
    // The "button" element of the document, in an XML document of its own; its
    // "OpenInNewWindow" child is written only when the option is set.
    virtual std::shared_ptr<XmlNode> OutXMLSave() const;
    // Reads a "button" element's text into the fields and loads the template it names. A
    // child's value is all the text below it (comments and processing instructions skipped).
    // Raises XmlException, before anything changes, when the text is not well-formed.
    virtual void LoadButton(const QString &xmlText);

    QString TextFont;
    int TextSize = 0;
    int Zoom = 0;
    // The zoom that draws the button at its own size: a zoom of 75 draws it one and a half times.
    static constexpr int kZoomBase = 50;
    Color BackGroundColor;
    int Align = 0;
    int DeltaX = 0;
    int DeltaY = 0;
    int ButtonWidth = 150;
    std::shared_ptr<Picture> FinalButtonPicture;
    QString Caption;
    Color TextColor;
    Color MDTextColor;
    Color MOTextColor;
    bool Bold = false;
    bool Underline = false;
    bool Italic = false;
    int Height = 0;
    bool MouseOver = false;
    bool MouseDown = false;
    QString MyURL;
    int RealWidth = 0;
    bool OpenInNewWindow = false;
    bool shadowHasShadow = false;
    int shadowOffset = 0;
    int shadowBlur = 0;
    int shadowOpacity = 0;
    int shadowOldBlur = 0;
    int shadowAngle = 0;
    bool shadowDrawShadow = false;

    // Limits a document may set, so that no document asks for a render that costs minutes or
    // gigabytes: ten and two times the editor's largest width and zoom, a caption of a few pages.
    static constexpr int kMaxButtonWidth = 4500;
    static constexpr int kMaxZoom = 200;
    static constexpr int kMaxTextSize = 1000;
    static constexpr int kMaxDelta = 10000;
    static constexpr int kMaxCaptionLength = 4096;
    // A render whose picture would be larger than this on a side draws nothing.
    static constexpr int kMaxPictureSide = 16384;

private:
    // What the button under the caption is made of: the pieces' pixels and masks (by their
    // images' keys, which change with any change to an image), the width, the zoom and the
    // shadow (drawn, angle, blur, opacity, offset).
    struct BackgroundKey {
        std::array<qint64, 6> pieces{};
        int width = 0;
        int zoom = 0;
        std::array<int, 5> shadow{};
        bool operator==(const BackgroundKey &) const = default;
    };
    struct Background {
        BackgroundKey key;
        std::shared_ptr<Picture> picture;  // never handed out: renders start from copies
    };

    // Draws the pieces, zoomed and shadowed, into FinalButtonPicture; false (and nothing
    // drawn) where the picture would be too large.
    bool DrawBackground(const std::shared_ptr<Picture> &left, const std::shared_ptr<Picture> &middle,
                        const std::shared_ptr<Picture> &right);

    // The last of each state: normal, mouse-over, mouse-down.
    std::array<Background, 3> backgrounds;
};
