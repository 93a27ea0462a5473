// Lifetime: a modeless window goes with its owner, depth first, before the owner's own
// destroy handler; its object is deleted after its window; a modal run destroys what it owns.
#include "fixture.h"

using namespace plattest;

namespace {

class LifetimeTest : public PlatTest {
  protected:
    LogDialog* modeless(const std::string& name, plat::Window* parent, bool* deleted = nullptr) {
        auto* d = new LogDialog(log, name);
        d->deleteOnPostDestroy = true;
        d->logFocus = false;
        d->deletedFlag = deleted;
        EXPECT_TRUE(d->create("PLATTEST", parent));
        return d;
    }
    Log log;
};

} // namespace

TEST_F(LifetimeTest, OwnedWindowsGoFirstDepthFirstAndTheirObjectsAfterTheirWindows) {
    bool pDeleted = false, mDeleted = false, nDeleted = false, sDeleted = false;
    LogDialog* p = modeless("P", nullptr, &pDeleted);
    LogDialog* m = modeless("M", p, &mDeleted);
    // N is opened from a control of M: its owner is M's top-level window, M.
    LogDialog* n = modeless("N", m->button(kOpen), &nDeleted);
    LogDialog* s = modeless("S", p, &sDeleted);
    EXPECT_EQ(n->owner()->topLevel(), m);
    EXPECT_EQ(p->ownedWindows(), (std::vector<plat::Window*>{m, s}));
    p->show();
    m->show();
    n->show();
    s->show();
    log.lines.clear();
    p->destroy();
    // P's destroy handler runs after its owned windows and their objects are gone.
    EXPECT_LT(log.indexOf("M deleted"), log.indexOf("P destroy"));
    EXPECT_TRUE(pDeleted && mDeleted && nDeleted && sDeleted);
    // Depth first: N (owned by M) before M; each object deleted after its window's messages.
    for (const char* w : {"N", "M", "S", "P"}) {
        SCOPED_TRACE(w);
        std::string name(w);
        EXPECT_LT(log.indexOf(name + " destroy"), log.indexOf(name + " postdestroy"));
        EXPECT_LT(log.indexOf(name + " postdestroy"), log.indexOf(name + " deleted"));
    }
    EXPECT_LT(log.indexOf("N deleted"), log.indexOf("M destroy"));
    EXPECT_LT(log.indexOf("S deleted"), log.indexOf("P destroy"));
    plat::testing::pump(); // the widgets go later, without harm
}

TEST_F(LifetimeTest, AModalRunDestroysItsOwnedWindowsBeforeItReturns) {
    bool mDeleted = false;
    LogDialog outer("PLATTEST", nullptr, log, "P");
    outer.logFocus = false;
    LogDialog* m = nullptr;
    plat::testing::setModalHook([&](plat::Dialog& d) {
        m = modeless("M", &d, &mDeleted);
        m->show();
        EXPECT_EQ(plat::activeWindow(), m);
        d.endDialog(plat::IdOk);
    });
    EXPECT_EQ(outer.doModal(), plat::IdOk);
    EXPECT_TRUE(mDeleted) << "the modeless window and its object are gone when the run returns";
    EXPECT_FALSE(outer.isWindow());
    EXPECT_LT(log.indexOf("M deleted"), log.indexOf("P destroy"));
    EXPECT_EQ(plat::activeWindow(), nullptr);
}

TEST_F(LifetimeTest, AMissingTemplateFailsWithoutAWindow) {
    LogDialog modal("NOSUCHTEMPLATE", nullptr, log, "X");
    EXPECT_EQ(modal.doModal(), -1);
    EXPECT_FALSE(modal.isWindow());
    LogDialog modeless(log, "Y");
    EXPECT_FALSE(modeless.create("NOSUCHTEMPLATE", nullptr));
    EXPECT_FALSE(modeless.isWindow());
    EXPECT_FALSE(log.has("X init"));
}

TEST_F(LifetimeTest, ClosingAModelessWindowAndOpeningItAgainMakesAFreshOne) {
    bool deleted = false;
    LogDialog* m = modeless("M", nullptr, &deleted);
    m->show();
    plat::testing::click(m->button(plat::IdCancel));
    EXPECT_TRUE(deleted) << "Cancel destroys a modeless dialog, whose object then deletes itself";
    bool deleted2 = false;
    LogDialog* again = modeless("M", nullptr, &deleted2);
    EXPECT_EQ(log.count("M init"), 2);
    again->show();
    EXPECT_TRUE(again->isWindow());
    again->destroy();
    EXPECT_TRUE(deleted2);
}
