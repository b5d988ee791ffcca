package com.korval.util;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ConcurrentLinkedQueue;

/**
 * Checks every native method of AppJni against the game's record, and a
 * purchase answered from a second Java thread while the game's poller runs on
 * this (the main) thread. Exits with 1 and names each failed check.
 */
public final class AppJniTest {
    private static final ConcurrentLinkedQueue<String> failures = new ConcurrentLinkedQueue<>();
    private static int checks = 0;

    private static void check(boolean ok, String what) {
        ++checks;
        if (!ok)
            failures.add(what);
    }

    private static void checkEq(long expected, long actual, String what) {
        check(expected == actual, what + ": expected " + expected + ", got " + actual);
    }

    private static void checkRecord(String what, int oneIn, int appState, int cashIdx, int cashResult) {
        int[] r = AppJniProbe.record();
        checkEq(oneIn, r[AppJniProbe.ONE_IN], what + " oneIn");
        checkEq(appState, r[AppJniProbe.APP_STATE], what + " appState");
        checkEq(cashIdx, r[AppJniProbe.CASH_IDX], what + " cashIdx");
        checkEq(cashResult, r[AppJniProbe.CASH_RESULT], what + " cashResult");
    }

    /** The game's frames: polls until the answer is no longer "waiting". */
    private static int[] pollUntilAnswered(String what, int[] framesOut) {
        long deadline = System.nanoTime() + 10_000_000_000L;
        int[] a;
        int frames = 0;
        do {
            a = AppJniProbe.poll();
            ++frames;
            if (a[0] == AppJniProbe.WAITING)
                Thread.yield();
        } while (a[0] == AppJniProbe.WAITING && System.nanoTime() < deadline);
        check(a[0] != AppJniProbe.WAITING, what + ": no answer within 10 s");
        if (framesOut != null)
            framesOut[0] = frames;
        return a;
    }

    private static void beforeInit() {
        int[] r = AppJniProbe.record();
        for (int i = 0; i < r.length; ++i)
            checkEq(0, r[i], "before jniInit, field " + i);
        checkEq(0, AppJni.getOneIn(), "before jniInit getOneIn");
        checkEq(0, AppJni.getAppState(), "before jniInit getAppState");
        checkEq(0, AppJni.getCashIdx(), "before jniInit getCashIdx");
        checkEq(0, AppJni.getSuspiciousArea(), "before jniInit getSuspiciousArea");
        checkEq(0, AppJni.getIntelligenceArea(), "before jniInit getIntelligenceArea");
        checkEq(0, AppJniProbe.languageIndex(), "before jniInit the language is Korean");
        check(AppJniProbe.sameRecord(), "the natives reach the game's sJniRet");
    }

    private static void jniInitKeepsCounters() {
        AppJni.setSuspiciousArea(12);
        AppJni.setIntelligenceArea(34);
        AppJni.setOneIn(1);
        AppJni.setCashIdx(17);
        AppJni.setCashResult(1);
        AppJni.jniInit(1, 77);
        checkRecord("after jniInit", 0, -1, 0, -1);
        int[] r = AppJniProbe.record();
        checkEq(12, r[AppJniProbe.SUSPICIOUS], "jniInit keeps suspiciousArea");
        checkEq(34, r[AppJniProbe.INTELLIGENCE], "jniInit keeps intelligenceArea");
        checkEq(77, r[AppJniProbe.START_FLAG], "jniInit stores the start flag");
        checkEq(1, r[AppJniProbe.LANGUAGE], "jniInit stores the language");
        checkEq(12, AppJni.getSuspiciousArea(), "getSuspiciousArea after jniInit");
        checkEq(34, AppJni.getIntelligenceArea(), "getIntelligenceArea after jniInit");
    }

    private static void languageIsClampedForTables() {
        int[][] rows = {{-5, 0}, {-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 2}, {99, 2}};
        for (int[] row : rows) {
            AppJni.jniInit(row[0], 0);
            checkEq(row[0], AppJniProbe.record()[AppJniProbe.LANGUAGE], "language " + row[0] + " stored as written");
            checkEq(row[1], AppJniProbe.languageIndex(), "language " + row[0] + " indexes as");
        }
        AppJni.jniInit(0, 0);
    }

    private static void setOneInStoresOneForNonZero() {
        int[][] rows = {{0, 0}, {1, 1}, {7, 1}, {-1, 1}, {Integer.MIN_VALUE, 1}, {Integer.MAX_VALUE, 1}, {0, 0}};
        for (int[] row : rows) {
            AppJni.setOneIn(row[0]);
            checkEq(row[1], AppJni.getOneIn(), "setOneIn(" + row[0] + ")");
            checkEq(row[1], AppJniProbe.record()[AppJniProbe.ONE_IN], "setOneIn(" + row[0] + ") in the record");
        }
    }

    private static void settersReachTheRecord() {
        int[] values = {0, 19, -1, 100000, Integer.MIN_VALUE, Integer.MAX_VALUE};
        for (int v : values) {
            AppJni.setCashIdx(v);
            checkEq(v, AppJni.getCashIdx(), "setCashIdx(" + v + ")");
            checkEq(v, AppJniProbe.record()[AppJniProbe.CASH_IDX], "setCashIdx(" + v + ") in the record");
            AppJni.setCashResult(v);
            checkEq(v, AppJniProbe.record()[AppJniProbe.CASH_RESULT], "setCashResult(" + v + ") in the record");
            AppJni.setSuspiciousArea(v);
            checkEq(v, AppJni.getSuspiciousArea(), "setSuspiciousArea(" + v + ")");
            checkEq(v, AppJniProbe.record()[AppJniProbe.SUSPICIOUS], "setSuspiciousArea(" + v + ") in the record");
            AppJni.setIntelligenceArea(v);
            checkEq(v, AppJni.getIntelligenceArea(), "setIntelligenceArea(" + v + ")");
            checkEq(v, AppJniProbe.record()[AppJniProbe.INTELLIGENCE], "setIntelligenceArea(" + v + ") in the record");
        }
        AppJni.jniInit(0, 0);
        checkRecord("the setters leave appState alone; jniInit", 0, -1, 0, -1);
    }

    private static void rankingThenPurchase() {
        AppJni.jniInit(0, 0);
        AppJniProbe.postRanking(4, 9);
        checkEq(1, AppJni.getOneIn(), "ranking raises the flag");
        checkEq(AppJni.REQUEST_RANKING, AppJni.getAppState(), "ranking code");
        checkEq(4, AppJni.getSuspiciousArea(), "ranking suspiciousArea");
        checkEq(9, AppJni.getIntelligenceArea(), "ranking intelligenceArea");
        AppJni.setOneIn(0);
        int[] a = AppJniProbe.poll();
        checkEq(AppJniProbe.IDLE, a[0], "a ranking is no purchase for the poller");
        checkEq(AppJni.REQUEST_RANKING, AppJni.getAppState(), "the ranking code stays until the next request");

        check(AppJniProbe.post(12), "purchase posted");
        checkRecord("purchase replaces the ranking", 1, 0, 12, -1);
        checkEq(4, AppJni.getSuspiciousArea(), "purchase keeps suspiciousArea");
        checkEq(9, AppJni.getIntelligenceArea(), "purchase keeps intelligenceArea");
        check(!AppJniProbe.post(13), "a second purchase is refused while one is pending");
        checkEq(12, AppJni.getCashIdx(), "the refused purchase leaves the product");

        AppJni.setOneIn(0);
        AppJni.setCashResult(0);
        a = AppJniProbe.poll();
        checkEq(AppJniProbe.FAILURE, a[0], "answer 0 is a failure");
        checkEq(12, a[1], "failure names the posted product");
        checkRecord("failure resets to idle", 0, -1, 0, -1);
        check(!AppJniProbe.pending(), "nothing pending after the failure");
    }

    private static void strayResultsAreNotGranted() {
        AppJni.jniInit(0, 0);
        // An answer with nothing posted at all: the record is idle, nothing happens ...
        AppJni.setCashResult(1);
        checkEq(AppJniProbe.IDLE, AppJniProbe.poll()[0], "stray result on an idle record");
        // ... and the next request is not taken as answered by it.
        check(AppJniProbe.post(13), "purchase posted after a stray result");
        checkEq(AppJniProbe.WAITING, AppJniProbe.poll()[0], "the stale result does not answer a new request");

        // The screen that posted is gone; its answer arrives for a fresh poller.
        AppJniProbe.newPoller();
        AppJni.setCashResult(1);
        int[] a = AppJniProbe.poll();
        checkEq(AppJniProbe.DISCARDED, a[0], "an answer nobody is waiting for is dropped");
        checkRecord("the dropped answer resets to idle", 1, -1, 0, -1);
        AppJni.setOneIn(0);
    }

    private static void purchaseAnsweredFromAnotherThread() throws InterruptedException {
        AppJni.jniInit(0, 0);
        final int[] seen = {-99, -99};
        Thread store = new Thread(() -> {
            long deadline = System.nanoTime() + 10_000_000_000L;
            while (AppJni.getOneIn() == 0 && System.nanoTime() < deadline)
                Thread.onSpinWait();
            seen[0] = AppJni.getAppState();
            seen[1] = AppJni.getCashIdx();
            AppJni.setOneIn(0);
            AppJni.setCashIdx(3); // a confused store; the game grants what it posted
            try {
                Thread.sleep(30);
            } catch (InterruptedException e) {
                return;
            }
            AppJni.setCashResult(1);
        }, "store");
        store.start();
        check(AppJniProbe.post(15), "purchase of product 15 posted");
        int[] frames = {0};
        int[] a = pollUntilAnswered("threaded purchase", frames);
        store.join();
        checkEq(AppJni.REQUEST_PURCHASE, seen[0], "the store thread saw the purchase code");
        checkEq(15, seen[1], "the store thread saw the product");
        checkEq(AppJniProbe.SUCCESS, a[0], "answer 1 is a success");
        checkEq(15, a[1], "the product granted is the one posted");
        check(frames[0] > 1, "the poller waited over several frames (" + frames[0] + ")");
        checkRecord("success resets to idle", 0, -1, 0, -1);
    }

    private static void manyPurchasesAcrossThreads() throws InterruptedException {
        AppJni.jniInit(0, 0);
        final int rounds = 500;
        Thread store = new Thread(() -> {
            for (int i = 0; i < rounds; ++i) {
                long deadline = System.nanoTime() + 10_000_000_000L;
                while (AppJni.getOneIn() == 0 && System.nanoTime() < deadline)
                    Thread.onSpinWait();
                if (AppJni.getOneIn() == 0) {
                    failures.add("store: request " + i + " never came");
                    return;
                }
                int code = AppJni.getAppState();
                int product = AppJni.getCashIdx();
                if (code != AppJni.REQUEST_PURCHASE || product != i % 20)
                    failures.add("store: request " + i + " read as code " + code + " product " + product);
                AppJni.setOneIn(0);
                AppJni.setCashResult(i % 3 == 0 ? 0 : 1);
            }
        }, "store");
        store.start();
        List<String> wrong = new ArrayList<>();
        for (int i = 0; i < rounds; ++i) {
            if (!AppJniProbe.post(i % 20)) {
                wrong.add("round " + i + ": post refused");
                break;
            }
            int[] a = pollUntilAnswered("round " + i, null);
            int expected = i % 3 == 0 ? AppJniProbe.FAILURE : AppJniProbe.SUCCESS;
            if ((a[0] != expected || a[1] != i % 20) && wrong.size() < 10)
                wrong.add("round " + i + ": result " + a[0] + " product " + a[1]);
        }
        store.join();
        check(wrong.isEmpty(), "purchases across threads: " + wrong);
        checkRecord("after the rounds", 0, -1, 0, -1);
    }

    public static void main(String[] args) throws InterruptedException {
        beforeInit(); // must come first: nothing has touched the record yet
        jniInitKeepsCounters();
        languageIsClampedForTables();
        setOneInStoresOneForNonZero();
        settersReachTheRecord();
        rankingThenPurchase();
        strayResultsAreNotGranted();
        purchaseAnsweredFromAnotherThread();
        manyPurchasesAcrossThreads();

        for (String f : failures)
            System.out.println("FAILED: " + f);
        System.out.println(checks + " checks, " + failures.size() + " failed");
        System.exit(failures.isEmpty() ? 0 : 1);
    }
}
