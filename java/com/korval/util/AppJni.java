package com.korval.util;

/**
 * The game library's side of the exchange record. The app calls jniInit once
 * at start, then serves the requests the game posts: it watches getOneIn()
 * and getAppState(), clears the flag with setOneIn(0) once it has taken a
 * request, and answers a purchase (code 0, product getCashIdx()) with
 * setCashResult(1) on success or setCashResult(0) on failure. Safe to call
 * from any thread.
 */
public final class AppJni {
    static {
        System.loadLibrary("dunmare");
    }

    /** Request codes found in getAppState(). */
    public static final int REQUEST_IDLE = -1;
    public static final int REQUEST_PURCHASE = 0;
    public static final int REQUEST_RANKING = 2;
    public static final int REQUEST_COMMUNITY = 3;
    public static final int REQUEST_REVIEW = 4;
    public static final int REQUEST_BACKUP = 7;

    private AppJni() {}

    /** Idle record, language (0 Korean, 1 Japanese, 2 English) and start flag stored. */
    public static native void jniInit(int language, int startFlag);

    /** Request flag: any non-zero value stores 1. */
    public static native void setOneIn(int flag);
    public static native int getOneIn();

    public static native int getAppState();

    /** Product of a purchase: 0..9 packages, 10..19 currency packs. */
    public static native int getCashIdx();
    public static native void setCashIdx(int index);

    /** Purchase answer: 1 success, 0 failure. */
    public static native void setCashResult(int result);

    /** The two rescue counters posted with a ranking request. */
    public static native int getSuspiciousArea();
    public static native void setSuspiciousArea(int value);
    public static native int getIntelligenceArea();
    public static native void setIntelligenceArea(int value);
}
