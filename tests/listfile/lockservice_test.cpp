// A list edit on a home whose file system grants no lock as a local disk does: a network home
// (NFS) that grants write locks only on descriptors open for writing, and one without a lock
// service. The edit is stored in both, instead of failing for want of a lock.
#include "base/files.h"
#include "engine/listfile.h"
#include "support/locks.h"
#include "support/workdir.h"

#include <gtest/gtest.h>

using listfile::EditOp;
using listfile::ListDescription;
using listfile::ListEditor;
using listfile::WriteStatus;
using testsupport::LockService;
using testsupport::TempWorkDir;

TEST(ListEditorLockService, AnEditIsStoredWhereTheFileSystemGrantsNoLock) {
    const struct {
        const char* name;
        LockService service;
    } cases[] = {
        {"network home", LockService::WriteLocksNeedWriteAccess},
        {"no lock service", LockService::NoLocks},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        dir.write("dats/datfiles/atomdata/balequ.dat", testsupport::crlf({"N2+H2>NH3"}));
        const testsupport::LockServiceFor service(c.service);
        ListDescription desc;
        desc.path = "dats\\datfiles\\atomdata\\balequ.dat";
        ListEditor ed(desc);
        ed.load();
        ed.select(0);
        EXPECT_EQ(ed.add(EditOp::After, "H2+O2>H2O"), WriteStatus::Ok);
        EXPECT_EQ(ed.lastRewrite(), base::RewriteStatus::Ok);
        EXPECT_EQ(dir.read("dats/datfiles/atomdata/balequ.dat"),
                  testsupport::crlf({"N2+H2>NH3", "H2+O2>H2O"}));
        ed.select(0);
        EXPECT_EQ(ed.remove(), WriteStatus::Ok);
        EXPECT_EQ(dir.read("dats/datfiles/atomdata/balequ.dat"), testsupport::crlf({"H2+O2>H2O"}));
    }
}
