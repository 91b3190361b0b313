/* Stand-in for the Wintab 1.1 packet definition header (pktdef.h): the PACKET record built
   from the PACKETDATA mask the includer defines (PACKETMODE defaults to 0), its fields in
   the order of the mask's bits. Written from the published Wintab 1.1 interface. */
#ifndef PACKETDATA
#error "define PACKETDATA before including pktdef.h"
#endif
#ifndef PACKETMODE
#define PACKETMODE 0
#endif

typedef struct tagPACKET {
#if PACKETDATA & PK_CONTEXT
    HCTX pkContext;
#endif
#if PACKETDATA & PK_STATUS
    UINT pkStatus;
#endif
#if PACKETDATA & PK_TIME
    DWORD pkTime;
#endif
#if PACKETDATA & PK_CHANGED
    WTPKT pkChanged;
#endif
#if PACKETDATA & PK_SERIAL_NUMBER
    UINT pkSerialNumber;
#endif
#if PACKETDATA & PK_CURSOR
    UINT pkCursor;
#endif
#if PACKETDATA & PK_BUTTONS
    DWORD pkButtons;
#endif
#if PACKETDATA & PK_X
    LONG pkX;
#endif
#if PACKETDATA & PK_Y
    LONG pkY;
#endif
#if PACKETDATA & PK_Z
    LONG pkZ;
#endif
#if PACKETDATA & PK_NORMAL_PRESSURE
#if PACKETMODE & PK_NORMAL_PRESSURE
    int pkNormalPressure; /* relative */
#else
    UINT pkNormalPressure;
#endif
#endif
#if PACKETDATA & PK_TANGENT_PRESSURE
#if PACKETMODE & PK_TANGENT_PRESSURE
    int pkTangentPressure;
#else
    UINT pkTangentPressure;
#endif
#endif
#if PACKETDATA & PK_ORIENTATION
    ORIENTATION pkOrientation;
#endif
#if PACKETDATA & PK_ROTATION
    ROTATION pkRotation;
#endif
} PACKET, *PPACKET, NEAR *NPPACKET, FAR *LPPACKET;
