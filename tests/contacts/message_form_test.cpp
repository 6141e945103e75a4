// The message form's party boxes: whichever code is left last gives the contact data, every time it is left.
#include "support/faulty_disk.h"
#include "support/office.h"
#include "support/testing.h"

namespace revoz {
namespace {

// Opens the svevent form in an Office that holds just the rows a test adds, presses keys as a user
// would, and compares boxes, focus, messages and stored rows. Alt+A starts a record and F3 saves
// it; a tab or Enter at the end of a filled text leaves the box, which is when the form acts on a
// code. The last test repeats one save with the disk failing from a later call each time.
TEST(MessageForm, LeavingAPartyCodeCopiesItsContactDataEveryTime) {
    Office office;
    office.add(ctm, {ctm.blankRow()
                         .set(ctm.ctmno, "C1")
                         .set(ctm.ctmname, "許田包裝")
                         .set(ctm.tel1, "02-1111")
                         .set(ctm.addressc, "臺北市")
                         .set(ctm.email, "c1@example.com")});
    office.add(sup, {sup.blankRow().set(sup.supno, "S1").set(sup.supname, "永和紙業").set(sup.tel1, "03-2222")});
    office.add(sales, {sales.blankRow().set(sales.salesno, "P1").set(sales.salesname, "方怡君")});
    Form& form = office.open("svevent");
    alt(form, 'A');
    fill(form, svevent.ctmno, "C1\t");
    EXPECT_EQ(form.get(svevent.ctmname) + form.get(svevent.tel) + form.get(svevent.address), "許田包裝02-1111臺北市");
    fill(form, svevent.tel, "typed by hand");
    fill(form, svevent.ctmno, "C1\t");
    EXPECT_EQ(form.get(svevent.tel), "02-1111"); // left again, unchanged: copied again
    fill(form, svevent.supno, "S1\t");
    // The supplier has no e-mail, so the joined text must end with the telephone: the customer's
    // e-mail is cleared, not left beside the supplier's name.
    EXPECT_EQ(form.get(svevent.ctmname) + form.get(svevent.tel) + form.get(svevent.email), "永和紙業03-2222");
    fill(form, svevent.tsalesno, "NOBODY\t");
    EXPECT_THAT(office.said(), ElementsAre("此資料不在檔內"));
    fill(form, svevent.tsalesno, "P1\t");
    press(form, Qt::Key_F3);
    const Row saved = office.all(svevent).at(0);
    // Both codes are stored, although the name comes from the supplier alone, whose box was left
    // last.
    EXPECT_EQ(saved[svevent.ctmno] + saved[svevent.supno] + saved[svevent.ctmname] + saved[svevent.tsalesno],
              "C1S1永和紙業P1");
    EXPECT_EQ(saved[svevent.clsmark], 0);
}

TEST(MessageForm, EnterGoesFromTheCustomerToTheSupplierAndTabToTheFindButton) {
    Office office;
    office.add(ctm, {ctm.blankRow().set(ctm.ctmno, "C1").set(ctm.ctmname, "許田包裝")});
    Form& form = office.open("svevent");
    alt(form, 'A');
    fill(form, svevent.ctmno, "C1\n");
    EXPECT_TRUE(hasFocus(form, "supno"));
    // Enter on an empty supplier box must pass on without a lookup message; the check of said() at
    // the end covers this.
    type(form, "\n");
    EXPECT_TRUE(hasFocus(form, "ctmname"));
    fill(form, svevent.ctmno, "C1\t");
    EXPECT_TRUE(hasFocus(form, "findctm"));
    EXPECT_THAT(office.said(), IsEmpty());
}

TEST(MessageForm, ASaveThatTheFullDiskStopsIsToldInOneBox) {
    // A full disk at each step of the save: one failure, one box, and the record either stored or not at all.
    const auto save = [](std::optional<int> fullFrom) {
        Office office;
        Form& form = office.open("svevent");
        alt(form, 'A');
        fill(form, svevent.ctmname, "許田包裝");
        fill(form, svevent.askmemo, "disk full");
        std::optional<FaultyDisk> disk;
        // Without a number the disk fails nothing and merely counts its calls.
        disk.emplace(fullFrom ? FaultyDisk::Fault::DiskFull : FaultyDisk::Fault::None, fullFrom.value_or(0));
        press(form, Qt::Key_F3);
        const int calls = disk->calls();
        const bool struck = disk->struck();
        // The fault ends here, so that reading the rows back does not meet it; the counts are
        // copied before, as the disk object is gone afterwards.
        disk.reset();
        return std::tuple{calls, struck, office.said(), office.all(svevent).size()};
    };
    // This run without a fault tells how many calls the loop has to try.
    const auto [calls, struck, said, stored] = save(std::nullopt);
    (void)struck;
    (void)said;
    ASSERT_EQ(stored, 1u);
    ASSERT_GT(calls, 0);
    int failed = 0;
    for (int n = 1; n <= calls; ++n) {
        const auto [ignored, full, boxes, rows] = save(n);
        // A run counts as failed where the fault struck and the row is missing; a fault that left
        // the record stored is passed over.
        if (!full || rows == 1)
            continue;
        ++failed;
        EXPECT_EQ(rows, 0u) << "full from call " << n;
        EXPECT_EQ(boxes.size(), 1) << "full from call " << n << ": " << boxes.join(" | ").toStdString();
    }
    // Without this the test would pass even if no run had failed.
    EXPECT_GT(failed, 0) << "the full disk never stopped the save";
}

} // namespace
} // namespace revoz
