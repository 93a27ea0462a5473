// Basic value types and the numeric constants of the platform layer: points, rectangles,
// colours, command and notification codes, window and control styles. The numbers are
// those the program's templates and handlers were written with, so that a template table
// or a message-map entry reads the same as the dialog it describes.
#pragma once
#include <cstdint>

namespace plat {

// A colour as 0x00BBGGRR (red in the low byte).
using Rgb = std::uint32_t;
constexpr Rgb rgb(int r, int g, int b) {
    return static_cast<Rgb>(r & 255) | (static_cast<Rgb>(g & 255) << 8) | (static_cast<Rgb>(b & 255) << 16);
}
constexpr int rgbRed(Rgb c) {
    return static_cast<int>(c & 255);
}
constexpr int rgbGreen(Rgb c) {
    return static_cast<int>((c >> 8) & 255);
}
constexpr int rgbBlue(Rgb c) {
    return static_cast<int>((c >> 16) & 255);
}
constexpr Rgb kLightGrey = rgb(192, 192, 192);
constexpr Rgb kWhite = rgb(255, 255, 255);
constexpr Rgb kBlack = rgb(0, 0, 0);

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};
struct Size {
    int cx = 0, cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};
// A rectangle whose right and bottom edges are outside it, as window rectangles are.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    constexpr bool contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Command ids of the standard buttons and the results of message boxes.
enum : int { IdOk = 1, IdCancel = 2, IdAbort = 3, IdRetry = 4, IdIgnore = 5, IdYes = 6, IdNo = 7 };

// Notification codes carried by a command (the code of a menu command is 0).
enum : int {
    BnClicked = 0,
    BnDoubleClicked = 5,
    BnSetFocus = 6,
    BnKillFocus = 7,
    LbnSelChange = 1,
    LbnDblClk = 2,
    LbnSelCancel = 3,
    LbnSetFocus = 4,
    LbnKillFocus = 5,
    CbnSelChange = 1,
    CbnDblClk = 2,
    CbnSetFocus = 3,
    CbnKillFocus = 4,
    CbnEditChange = 5,
    CbnEditUpdate = 6,
    CbnDropDown = 7,
    CbnCloseUp = 8,
    EnSetFocus = 0x100,
    EnKillFocus = 0x200,
    EnChange = 0x300,
    EnUpdate = 0x400,
};

// Activation states (the first argument of an activation message).
enum : int { WaInactive = 0, WaActive = 1, WaClickActive = 2 };

// Mouse key flags of mouse messages.
inline constexpr unsigned MkLButton = 0x1;
inline constexpr unsigned MkRButton = 0x2;
inline constexpr unsigned MkShift = 0x4;
inline constexpr unsigned MkControl = 0x8;
inline constexpr unsigned MkMButton = 0x10;

// Window styles (dialogs and controls).
inline constexpr unsigned WsOverlapped = 0x00000000u;
inline constexpr unsigned WsPopup = 0x80000000u;
inline constexpr unsigned WsChild = 0x40000000u;
inline constexpr unsigned WsMinimize = 0x20000000u;
inline constexpr unsigned WsVisible = 0x10000000u;
inline constexpr unsigned WsDisabled = 0x08000000u;
inline constexpr unsigned WsClipSiblings = 0x04000000u;
inline constexpr unsigned WsClipChildren = 0x02000000u;
inline constexpr unsigned WsMaximize = 0x01000000u;
inline constexpr unsigned WsCaption = 0x00C00000u;
inline constexpr unsigned WsBorder = 0x00800000u;
inline constexpr unsigned WsDlgFrame = 0x00400000u;
inline constexpr unsigned WsVScroll = 0x00200000u;
inline constexpr unsigned WsHScroll = 0x00100000u;
inline constexpr unsigned WsSysMenu = 0x00080000u;
inline constexpr unsigned WsThickFrame = 0x00040000u;
inline constexpr unsigned WsGroup = 0x00020000u;
inline constexpr unsigned WsTabStop = 0x00010000u;
inline constexpr unsigned WsMinimizeBox = 0x00020000u;
inline constexpr unsigned WsMaximizeBox = 0x00010000u;
inline constexpr unsigned DsModalFrame = 0x80u;
inline constexpr unsigned DsSysModal = 0x02u;
inline constexpr unsigned DsSetFont = 0x40u;

// Control styles. Button styles: the low four bits are the kind.
inline constexpr unsigned BsPushButton = 0x0;
inline constexpr unsigned BsDefPushButton = 0x1;
inline constexpr unsigned BsCheckBox = 0x2;
inline constexpr unsigned BsAutoCheckBox = 0x3;
inline constexpr unsigned BsRadioButton = 0x4;
inline constexpr unsigned Bs3State = 0x5;
inline constexpr unsigned BsAuto3State = 0x6;
inline constexpr unsigned BsGroupBox = 0x7;
inline constexpr unsigned BsAutoRadioButton = 0x9;
inline constexpr unsigned BsOwnerDraw = 0xB;
inline constexpr unsigned BsTypeMask = 0xF;
inline constexpr unsigned BsLeftText = 0x20;
inline constexpr unsigned BsNotify = 0x4000;

inline constexpr unsigned EsLeft = 0x0;
inline constexpr unsigned EsCenter = 0x1;
inline constexpr unsigned EsRight = 0x2;
inline constexpr unsigned EsMultiLine = 0x4;
inline constexpr unsigned EsUpperCase = 0x8;
inline constexpr unsigned EsLowerCase = 0x10;
inline constexpr unsigned EsPassword = 0x20;
inline constexpr unsigned EsAutoVScroll = 0x40;
inline constexpr unsigned EsAutoHScroll = 0x80;
inline constexpr unsigned EsNoHideSel = 0x100;
inline constexpr unsigned EsReadOnly = 0x800;
inline constexpr unsigned EsWantReturn = 0x1000;

inline constexpr unsigned SsLeft = 0x0;
inline constexpr unsigned SsCenter = 0x1;
inline constexpr unsigned SsRight = 0x2;
inline constexpr unsigned SsBlackRect = 0x4;
inline constexpr unsigned SsGrayRect = 0x5;
inline constexpr unsigned SsWhiteRect = 0x6;
inline constexpr unsigned SsBlackFrame = 0x7;
inline constexpr unsigned SsGrayFrame = 0x8;
inline constexpr unsigned SsWhiteFrame = 0x9;
inline constexpr unsigned SsSimple = 0xB;
inline constexpr unsigned SsLeftNoWordWrap = 0xC;
inline constexpr unsigned SsTypeMask = 0x1F;
inline constexpr unsigned SsNoPrefix = 0x80;
inline constexpr unsigned SsNotify = 0x100;
inline constexpr unsigned SsSunken = 0x1000;

inline constexpr unsigned LbsNotify = 0x1;
inline constexpr unsigned LbsSort = 0x2;
inline constexpr unsigned LbsNoRedraw = 0x4;
inline constexpr unsigned LbsMultipleSel = 0x8;
inline constexpr unsigned LbsUseTabStops = 0x80;
inline constexpr unsigned LbsNoIntegralHeight = 0x100;
inline constexpr unsigned LbsExtendedSel = 0x800;
inline constexpr unsigned LbsDisableNoScroll = 0x1000;

inline constexpr unsigned CbsSimple = 0x1;
inline constexpr unsigned CbsDropDown = 0x2;
inline constexpr unsigned CbsDropDownList = 0x3;
inline constexpr unsigned CbsTypeMask = 0x3;
inline constexpr unsigned CbsAutoHScroll = 0x40;
inline constexpr unsigned CbsSort = 0x100;
inline constexpr unsigned CbsNoIntegralHeight = 0x400;

// Results of list-box and combo-box operations.
enum : int { LbErr = -1, LbErrSpace = -2, CbErr = -1, CbErrSpace = -2 };

// Check states of buttons, and the bits of a button's state.
enum : int { BstUnchecked = 0, BstChecked = 1, BstIndeterminate = 2, BstPushed = 4, BstFocus = 8 };

// Owner-draw record: control type, actions and state bits.
inline constexpr unsigned OdtButton = 4;
inline constexpr unsigned OdaDrawEntire = 1;
inline constexpr unsigned OdaSelect = 2;
inline constexpr unsigned OdaFocus = 4;
inline constexpr unsigned OdsSelected = 1;
inline constexpr unsigned OdsGrayed = 2;
inline constexpr unsigned OdsDisabled = 4;
inline constexpr unsigned OdsChecked = 8;
inline constexpr unsigned OdsFocus = 0x10;

// Kinds of a colour request (which kind of window is about to be painted).
enum : int {
    CtlColorMsgBox = 0,
    CtlColorEdit = 1,
    CtlColorListBox = 2,
    CtlColorBtn = 3,
    CtlColorDlg = 4,
    CtlColorScrollBar = 5,
    CtlColorStatic = 6,
};

// Message-box styles.
inline constexpr unsigned MbOk = 0x0;
inline constexpr unsigned MbOkCancel = 0x1;
inline constexpr unsigned MbYesNoCancel = 0x3;
inline constexpr unsigned MbYesNo = 0x4;
inline constexpr unsigned MbTypeMask = 0xF;
inline constexpr unsigned MbIconHand = 0x10;
inline constexpr unsigned MbIconStop = 0x10;
inline constexpr unsigned MbIconQuestion = 0x20;
inline constexpr unsigned MbIconExclamation = 0x30;
inline constexpr unsigned MbIconInformation = 0x40;
inline constexpr unsigned MbIconMask = 0xF0;
inline constexpr unsigned MbDefButton2 = 0x100;
inline constexpr unsigned MbDefButton3 = 0x200;
inline constexpr unsigned MbApplModal = 0x0;
inline constexpr unsigned MbSystemModal = 0x1000;
inline constexpr unsigned MbTaskModal = 0x2000;

// Hit-test code of a cursor-set message for the client area.
enum : int { HtClient = 1 };

} // namespace plat
