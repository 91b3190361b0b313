/* Stand-in for the Wintab 1.1 interface header (wintab.h), which Debian's qt6-base source
   drops. Only what Qt's Windows platform plugin uses: types, information categories and
   indices, context options and messages. Qt loads wintab32.dll at run time, so no
   function is declared here. Written from the published Wintab 1.1 interface. */
#ifndef QUORLE_WINTAB_H
#define QUORLE_WINTAB_H

#include <windows.h>

#ifndef API
/* WINAPI is __stdcall on 32-bit Windows; a function pointer into wintab32.dll declared without it
   would leave the stack unbalanced there. */
#define API WINAPI
#endif

DECLARE_HANDLE(HMGR);
DECLARE_HANDLE(HCTX);
DECLARE_HANDLE(HWTHOOK);

typedef DWORD WTPKT;
/* Fixed point with the integer part in the high 16 bits: 0x00018000 stands for 1.5. */
typedef DWORD FIX32;

/* Messages, relative to the default base. */
#define WT_DEFBASE 0x7FF0
#define WT_MAXOFFSET 0xF
/* These take the base as an argument because a context carries its own in lcMsgBase. The WT_ names
   below fit only a context whose base is WT_DEFBASE, where WT_PROXIMITY is 0x7FF0 + 5 = 0x7FF5. */
#define _WT_PACKET(b) ((b) + 0)
#define _WT_CTXOPEN(b) ((b) + 1)
#define _WT_CTXCLOSE(b) ((b) + 2)
#define _WT_CTXUPDATE(b) ((b) + 3)
#define _WT_CTXOVERLAP(b) ((b) + 4)
#define _WT_PROXIMITY(b) ((b) + 5)
#define _WT_INFOCHANGE(b) ((b) + 6)
#define _WT_CSRCHANGE(b) ((b) + 7)
#define WT_PACKET _WT_PACKET(WT_DEFBASE)
#define WT_CTXOPEN _WT_CTXOPEN(WT_DEFBASE)
#define WT_CTXCLOSE _WT_CTXCLOSE(WT_DEFBASE)
#define WT_CTXUPDATE _WT_CTXUPDATE(WT_DEFBASE)
#define WT_CTXOVERLAP _WT_CTXOVERLAP(WT_DEFBASE)
#define WT_PROXIMITY _WT_PROXIMITY(WT_DEFBASE)
#define WT_INFOCHANGE _WT_INFOCHANGE(WT_DEFBASE)
#define WT_CSRCHANGE _WT_CSRCHANGE(WT_DEFBASE)

/* Packet data items. */
#define PK_CONTEXT 0x0001
/* Single bits as plain literals, because pktdef.h tests them in #if, where a cast would not work.
   The mask 0x01C0 (buttons, X and Y) gives a PACKET of pkButtons, pkX and pkY, in that order. */
#define PK_STATUS 0x0002
#define PK_TIME 0x0004
#define PK_CHANGED 0x0008
#define PK_SERIAL_NUMBER 0x0010
#define PK_CURSOR 0x0020
#define PK_BUTTONS 0x0040
#define PK_X 0x0080
#define PK_Y 0x0100
#define PK_Z 0x0200
#define PK_NORMAL_PRESSURE 0x0400
#define PK_TANGENT_PRESSURE 0x0800
#define PK_ORIENTATION 0x1000
#define PK_ROTATION 0x2000

typedef struct tagAXIS {
    LONG axMin;
    LONG axMax;
    UINT axUnits;
    FIX32 axResolution;
} AXIS, *PAXIS, NEAR *NPAXIS, FAR *LPAXIS;

/* pktdef.h embeds this struct in PACKET when PK_ORIENTATION is set, so this header has to be
   included before it. */
typedef struct tagORIENTATION {
    int orAzimuth;
    int orAltitude;
    int orTwist;
} ORIENTATION, *PORIENTATION, NEAR *NPORIENTATION, FAR *LPORIENTATION;

typedef struct tagROTATION {
    int roPitch;
    int roRoll;
    int roYaw;
} ROTATION, *PROTATION, NEAR *NPROTATION, FAR *LPROTATION;

/* Information categories and their indices. */
#define WTI_INTERFACE 1
/* Indices start at 1 because index 0 asks WTInfo for the whole category as one structure. */
#define IFC_WINTABID 1
#define IFC_SPECVERSION 2
#define IFC_IMPLVERSION 3
#define IFC_NDEVICES 4
#define IFC_NCURSORS 5
#define IFC_NCONTEXTS 6
#define IFC_CTXOPTIONS 7
#define IFC_CTXSAVESIZE 8
#define IFC_NEXTENSIONS 9
#define IFC_NMANAGERS 10

#define WTI_STATUS 2
#define WTI_DEFCONTEXT 3
#define WTI_DEFSYSCTX 4
/* The device number is added to this category: the second device's default context is 401. */
#define WTI_DDCTXS 400
#define WTI_DSCTXS 500
#define CTX_NAME 1
#define CTX_OPTIONS 2
#define CTX_STATUS 3
#define CTX_LOCKS 4
#define CTX_MSGBASE 5
#define CTX_DEVICE 6
#define CTX_PKTRATE 7
#define CTX_PKTDATA 8
#define CTX_PKTMODE 9
#define CTX_MOVEMASK 10

#define WTI_DEVICES 100
#define DVC_NAME 1
#define DVC_HARDWARE 2
#define DVC_NCSRTYPES 3
#define DVC_FIRSTCSR 4
#define DVC_PKTRATE 5
#define DVC_PKTDATA 6
#define DVC_PKTMODE 7
#define DVC_CSRDATA 8
#define DVC_XMARGIN 9
#define DVC_YMARGIN 10
#define DVC_ZMARGIN 11
#define DVC_X 12
#define DVC_Y 13
#define DVC_Z 14
#define DVC_NPRESSURE 15
#define DVC_TPRESSURE 16
#define DVC_ORIENTATION 17
/* Fills three AXIS records, 48 bytes, one for each angle; a buffer for a single AXIS would be
   overrun. */
#define DVC_ROTATION 18
#define DVC_PNPID 19

#define WTI_CURSORS 200
#define CSR_NAME 1
#define CSR_ACTIVE 2
#define CSR_PKTDATA 3
#define CSR_BUTTONS 4
#define CSR_BUTTONBITS 5
#define CSR_BTNNAMES 6
#define CSR_BUTTONMAP 7
#define CSR_SYSBTNMAP 8
#define CSR_NPBUTTON 9
#define CSR_NPBTNMARKS 10
#define CSR_NPRESPONSE 11
#define CSR_TPBUTTON 12
#define CSR_TPBTNMARKS 13
#define CSR_TPRESPONSE 14
#define CSR_PHYSID 15
#define CSR_MODE 16
#define CSR_MINPKTDATA 17
#define CSR_MINBUTTONS 18
#define CSR_CAPABILITIES 19
#define CSR_TYPE 20

#define WTI_EXTENSIONS 300

/* Context options. */
#define CXO_SYSTEM 0x0001
#define CXO_PEN 0x0002
#define CXO_MESSAGES 0x0004
#define CXO_MARGIN 0x8000
#define CXO_MGNINSIDE 0x4000
#define CXO_CSRMESSAGES 0x0008

#define LCNAMELEN 40

/* The driver reads and writes this layout, so field order and widths must not change. The wide
   name takes 80 bytes and puts lcOptions at offset 80; a narrow name would put it at 40 and shift
   all that follows. */
typedef struct tagLOGCONTEXTW {
    WCHAR lcName[LCNAMELEN];
    UINT lcOptions;
    UINT lcStatus;
    UINT lcLocks;
    UINT lcMsgBase;
    UINT lcDevice;
    UINT lcPktRate;
    /* Must equal the PACKETDATA mask pktdef.h was included with, or the packets the driver writes
       do not match PACKET. */
    WTPKT lcPktData;
    WTPKT lcPktMode;
    WTPKT lcMoveMask;
    DWORD lcBtnDnMask;
    DWORD lcBtnUpMask;
    LONG lcInOrgX;
    LONG lcInOrgY;
    LONG lcInOrgZ;
    LONG lcInExtX;
    LONG lcInExtY;
    LONG lcInExtZ;
    /* Input extents are scaled to these: with origins at 0, input extent 10000 and output extent
       1000, position 5000 is reported as 500. */
    LONG lcOutOrgX;
    LONG lcOutOrgY;
    LONG lcOutOrgZ;
    LONG lcOutExtX;
    LONG lcOutExtY;
    LONG lcOutExtZ;
    FIX32 lcSensX;
    FIX32 lcSensY;
    FIX32 lcSensZ;
    BOOL lcSysMode;
    int lcSysOrgX;
    int lcSysOrgY;
    int lcSysExtX;
    int lcSysExtY;
    FIX32 lcSysSensX;
    FIX32 lcSysSensY;
} LOGCONTEXTW, *PLOGCONTEXTW, NEAR *NPLOGCONTEXTW, FAR *LPLOGCONTEXTW;

/* Qt builds with UNICODE: the wide form is the one it uses. */
typedef LOGCONTEXTW LOGCONTEXT;
typedef PLOGCONTEXTW PLOGCONTEXT;
typedef NPLOGCONTEXTW NPLOGCONTEXT;
typedef LPLOGCONTEXTW LPLOGCONTEXT;

#endif
