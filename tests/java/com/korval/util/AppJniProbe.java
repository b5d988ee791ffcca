package com.korval.util;

/** Test-only view of the exchange record and of the game's purchase poller. */
final class AppJniProbe {
    static {
        System.loadLibrary("dunmare");
        System.loadLibrary("dunmare_probe");
    }

    static final int ONE_IN = 0, APP_STATE = 1, CASH_IDX = 2, CASH_RESULT = 3;
    static final int SUSPICIOUS = 4, INTELLIGENCE = 5, START_FLAG = 6, LANGUAGE = 7;

    /** Ordinals of the poller's results. */
    static final int IDLE = 0, WAITING = 1, SUCCESS = 2, FAILURE = 3, DISCARDED = 4;

    private AppJniProbe() {}

    /** The whole record, fields in order. */
    static native int[] record();
    static native int languageIndex();
    /** The natives' record is the game's sJniRet. */
    static native boolean sameRecord();

    /** The game posting a ranking request. */
    static native void postRanking(int suspicious, int intelligence);

    /** The game's purchase poller. */
    static native boolean post(int product);
    /** {result, product} */
    static native int[] poll();
    static native boolean pending();
    static native void newPoller();
}
