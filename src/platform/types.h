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
constexpr int rgbRed(Rgb c) { return static_cast<int>(c & 255); }
constexpr int rgbGreen(Rgb c) { return static_cast<int>((c >> 8) & 255); }
constexpr int rgbBlue(Rgb c) { return static_cast<int>((c >> 16) & 255); }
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
    constexpr bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Command ids of the standard buttons and the results of message boxes.
enum : int { IdOk = 1, IdCancel = 2, IdAbort = 3, IdRetry = 4, IdIgnore = 5, IdYes = 6, IdNo = 7 };

// Notification codes carried by a command (the code of a menu command is 0).
enum : int {
    BnClicked = 0, BnDoubleClicked = 5, BnSetFocus = 6, BnKillFocus = 7,
    LbnSelChange = 1, LbnDblClk = 2, LbnSelCancel = 3, LbnSetFocus = 4, LbnKillFocus = 5,
    CbnSelChange = 1, CbnDblClk = 2, CbnSetFocus = 3, CbnKillFocus = 4, CbnEditChange = 5,
    CbnEditUpdate = 6, CbnDropDown = 7, CbnCloseUp = 8,
    EnSetFocus = 0x100, EnKillFocus = 0x200, EnChange = 0x300, EnUpdate = 0x400,
};

// Activation states (the first argument of an activation message).
enum : int { WaInactive = 0, WaActive = 1, WaClickActive = 2 };

// Mouse key flags of mouse messages.
enum : unsigned { MkLButton = 0x1, MkRButton = 0x2, MkShift = 0x4, MkControl = 0x8, MkMButton = 0x10 };

// Window styles (dialogs and controls).
enum : unsigned {
    WsOverlapped = 0x00000000u, WsPopup = 0x80000000u, WsChild = 0x40000000u, WsMinimize = 0x20000000u,
    WsVisible = 0x10000000u, WsDisabled = 0x08000000u, WsClipSiblings = 0x04000000u,
    WsClipChildren = 0x02000000u, WsMaximize = 0x01000000u, WsCaption = 0x00C00000u,
    WsBorder = 0x00800000u, WsDlgFrame = 0x00400000u, WsVScroll = 0x00200000u, WsHScroll = 0x00100000u,
    WsSysMenu = 0x00080000u, WsThickFrame = 0x00040000u, WsGroup = 0x00020000u, WsTabStop = 0x00010000u,
    WsMinimizeBox = 0x00020000u, WsMaximizeBox = 0x00010000u,
    DsModalFrame = 0x80u, DsSysModal = 0x02u, DsSetFont = 0x40u,
};

// Control styles. Button styles: the low four bits are the kind.
enum : unsigned {
    BsPushButton = 0x0, BsDefPushButton = 0x1, BsCheckBox = 0x2, BsAutoCheckBox = 0x3,
    BsRadioButton = 0x4, Bs3State = 0x5, BsAuto3State = 0x6, BsGroupBox = 0x7,
    BsAutoRadioButton = 0x9, BsOwnerDraw = 0xB, BsTypeMask = 0xF,
    BsLeftText = 0x20, BsNotify = 0x4000,

    EsLeft = 0x0, EsCenter = 0x1, EsRight = 0x2, EsMultiLine = 0x4, EsUpperCase = 0x8,
    EsLowerCase = 0x10, EsPassword = 0x20, EsAutoVScroll = 0x40, EsAutoHScroll = 0x80,
    EsNoHideSel = 0x100, EsReadOnly = 0x800, EsWantReturn = 0x1000,

    SsLeft = 0x0, SsCenter = 0x1, SsRight = 0x2, SsBlackRect = 0x4, SsGrayRect = 0x5,
    SsWhiteRect = 0x6, SsBlackFrame = 0x7, SsGrayFrame = 0x8, SsWhiteFrame = 0x9,
    SsSimple = 0xB, SsLeftNoWordWrap = 0xC, SsTypeMask = 0x1F, SsNoPrefix = 0x80, SsNotify = 0x100,
    SsSunken = 0x1000,

    LbsNotify = 0x1, LbsSort = 0x2, LbsNoRedraw = 0x4, LbsMultipleSel = 0x8, LbsUseTabStops = 0x80,
    LbsNoIntegralHeight = 0x100, LbsExtendedSel = 0x800, LbsDisableNoScroll = 0x1000,

    CbsSimple = 0x1, CbsDropDown = 0x2, CbsDropDownList = 0x3, CbsTypeMask = 0x3,
    CbsAutoHScroll = 0x40, CbsSort = 0x100, CbsNoIntegralHeight = 0x400,
};

// Results of list-box and combo-box operations.
enum : int { LbErr = -1, LbErrSpace = -2, CbErr = -1, CbErrSpace = -2 };

// Check states of buttons, and the bits of a button's state.
enum : int { BstUnchecked = 0, BstChecked = 1, BstIndeterminate = 2, BstPushed = 4, BstFocus = 8 };

// Owner-draw record: control type, actions and state bits.
enum : unsigned { OdtButton = 4 };
enum : unsigned { OdaDrawEntire = 1, OdaSelect = 2, OdaFocus = 4 };
enum : unsigned { OdsSelected = 1, OdsGrayed = 2, OdsDisabled = 4, OdsChecked = 8, OdsFocus = 0x10 };

// Kinds of a colour request (which kind of window is about to be painted).
enum : int {
    CtlColorMsgBox = 0, CtlColorEdit = 1, CtlColorListBox = 2, CtlColorBtn = 3, CtlColorDlg = 4,
    CtlColorScrollBar = 5, CtlColorStatic = 6,
};

// Message-box styles.
enum : unsigned {
    MbOk = 0x0, MbOkCancel = 0x1, MbYesNoCancel = 0x3, MbYesNo = 0x4, MbTypeMask = 0xF,
    MbIconHand = 0x10, MbIconStop = 0x10, MbIconQuestion = 0x20, MbIconExclamation = 0x30,
    MbIconInformation = 0x40, MbIconMask = 0xF0, MbDefButton2 = 0x100, MbDefButton3 = 0x200,
    MbApplModal = 0x0, MbSystemModal = 0x1000, MbTaskModal = 0x2000,
};

// Hit-test code of a cursor-set message for the client area.
enum : int { HtClient = 1 };

} // namespace plat
