/*
 * Exercises the parts the document and its window are built on: the list of views a CDocument
 * updates, the tables that decide whether a command may run, and the replaceable message box and
 * cursor services. A CommandTable pairs an id with a handler and an optional rule for its state,
 * and a CommandRoute asks several tables in turn. The recorders stand in for real views and
 * services and note what reaches them. Much of the checking concerns changes made in the middle of
 * a call, such as a view that detaches or a handler that replaces itself.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "document/command_ids.h"
#include "doc_recorders.h"
#include "document/command_table.h"
#include "document/document.h"
#include "document/services.h"

namespace {

TEST(DocumentViews, UpdateReachesEveryViewButTheSender) {
  CDocument doc;
  HintRecorder a, b, c;
  doc.AddView(&a);
  doc.AddView(&b);
  doc.AddView(&b);  // twice: still updated once
  doc.AddView(&c);
  // The sender is left out because it made the change; a null sender, as below, leaves nobody out.
  // The receivers are told who sent the update.
  doc.UpdateAllViews(&b, 7);
  EXPECT_EQ(a.hints, std::vector<long>{7});
  EXPECT_TRUE(b.hints.empty());
  EXPECT_EQ(c.hints, std::vector<long>{7});
  doc.UpdateAllViews(nullptr, 0);
  EXPECT_EQ(b.hints, std::vector<long>{0});
  EXPECT_EQ(a.senders, (std::vector<CView*>{&b, nullptr}));
}

// A view that detaches another while it updates must not leave the document
// calling a view that is gone.
class DetachingView : public CView {
 public:
  DetachingView(CDocument& doc, CView* other) : doc_(doc), other_(other) {}
  // Both removals happen while UpdateAllViews is still going through the views, so that loop must
  // cope with its list shrinking to nothing under it.
  void OnUpdate(CView*, long) override {
    ++updates;
    doc_.RemoveView(other_);
    doc_.RemoveView(this);
  }
  int updates = 0;

 private:
  CDocument& doc_;
  CView* other_;
};

TEST(DocumentViews, ViewRemovedDuringUpdateIsSkipped) {
  CDocument doc;
  HintRecorder later;
  DetachingView first(doc, &later);
  // The order matters: the detaching view has to be updated first, or the other would already have
  // its hint when it is removed.
  doc.AddView(&first);
  doc.AddView(&later);
  doc.UpdateAllViews(nullptr, 1);
  EXPECT_EQ(first.updates, 1);
  EXPECT_TRUE(later.hints.empty());
  EXPECT_TRUE(doc.views().empty());
}

TEST(DocumentViews, DefaultSerializeNeitherWritesNorReads) {
  CDocument doc;
  std::ostringstream out;
  CArchive store(out);
  doc.Serialize(store);
  EXPECT_TRUE(out.str().empty());
  std::istringstream in("anything");
  CArchive load(in);
  doc.Serialize(load);
  // The read position is still at the start, so loading consumed nothing of the text.
  EXPECT_EQ(in.tellg(), 0);
  EXPECT_TRUE(doc.OnNewDocument());
  EXPECT_FALSE(doc.IsModified());
}

TEST(CommandTable, UnknownIdIsGreyedAndNeverRuns) {
  CommandTable table;
  EXPECT_FALSE(table.handles(cmd::resign));
  EXPECT_EQ(table.state(cmd::resign), (CommandState{false, false}));
  EXPECT_FALSE(table.execute(cmd::resign));
}

TEST(CommandTable, DisabledCommandDoesNotRunWhoeverSendsIt) {
  CommandTable table;
  bool allowed = false;
  int runs = 0;
  // The rule reads allowed by reference and is asked again at each call, so flipping the flag is
  // enough to change the answer. execute() asks it too, which is why a caller that never looked at
  // state() is still stopped.
  table.add(cmd::pass, [&] { ++runs; }, [&](CommandState& s) { s.enabled = allowed; });
  EXPECT_EQ(table.state(cmd::pass), (CommandState{false, false}));
  EXPECT_FALSE(table.execute(cmd::pass));
  EXPECT_EQ(runs, 0);
  allowed = true;
  EXPECT_TRUE(table.execute(cmd::pass));
  EXPECT_EQ(runs, 1);
}

TEST(CommandTable, HandlerWithoutRuleIsEnabledAndRuleMayCheck) {
  CommandTable table;
  int runs = 0;
  table.add(cmd::newGame, [&] { ++runs; });
  // The rule sets only checked, and the command still comes out enabled: a state starts as enabled
  // and unchecked before the rule sees it.
  table.add(cmd::lightWood, [&] { ++runs; }, [](CommandState& s) { s.checked = true; });
  EXPECT_EQ(table.state(cmd::newGame), (CommandState{true, false}));
  EXPECT_EQ(table.state(cmd::lightWood), (CommandState{true, true}));
  EXPECT_TRUE(table.execute(cmd::newGame));
  EXPECT_TRUE(table.execute(cmd::lightWood));
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(table.ids(), (std::vector<unsigned>{cmd::newGame, cmd::lightWood}));
}

TEST(CommandTable, RuleWithoutHandlerShowsButDoesNothing) {
  CommandTable table;
  // An id with only a rule can look enabled and checked, yet execute() returns false because there
  // is nothing to run.
  table.add(cmd::darkWood, {}, [](CommandState& s) { s.checked = true; });
  EXPECT_EQ(table.state(cmd::darkWood), (CommandState{true, true}));
  EXPECT_FALSE(table.execute(cmd::darkWood));
}

TEST(CommandTable, HandlerMayReplaceItsOwnEntry) {
  CommandTable table;
  int second = 0;
  // The handler overwrites the entry it is being called from, so the table must keep the running
  // function alive until it returns. The first call only swaps the handler; the second runs the
  // new one, hence a count of 1.
  table.add(cmd::newGame, [&] { table.add(cmd::newGame, [&] { ++second; }); });
  EXPECT_TRUE(table.execute(cmd::newGame));
  EXPECT_TRUE(table.execute(cmd::newGame));
  EXPECT_EQ(second, 1);
  // Adding neither handler nor rule takes the id out of the table again.
  table.add(cmd::newGame, {}, {});
  EXPECT_FALSE(table.handles(cmd::newGame));
}

TEST(CommandRoute, FirstTableThatHandlesTheIdDecides) {
  CommandTable view, doc, frame;
  std::string ran;
  doc.add(cmd::pass, [&] { ran += "doc"; }, [](CommandState& s) { s.enabled = false; });
  frame.add(cmd::pass, [&] { ran += "frame"; });
  frame.add(57664, [&] { ran += "about"; });
  // The route is given pointers to the tables, which are declared before it and so outlive it.
  // Tables are asked in the order appended, and the empty view table is passed over.
  CommandRoute route;
  route.append(&view);
  route.append(&doc);
  route.append(&frame);
  // The document disables pass; the frame's own entry must not take over.
  EXPECT_FALSE(route.state(cmd::pass).enabled);
  EXPECT_FALSE(route.execute(cmd::pass));
  EXPECT_TRUE(route.execute(57664));
  EXPECT_EQ(ran, "about");
  EXPECT_EQ(route.state(12345), (CommandState{false, false}));
  // With the document's table gone, its refusal goes too, and the same id now reaches the frame.
  route.remove(&doc);
  EXPECT_TRUE(route.execute(cmd::pass));
  EXPECT_EQ(ran, "aboutframe");
}

TEST(Services, RecordersReceiveAndUninstallRestoresDefault) {
  {
    // The recorders install themselves when constructed and withdraw at the closing brace, so the
    // block has to end before the defaults can be checked.
    BoxRecorder boxes;
    CursorRecorder cursors;
    showMessageBox("Text", "Caption", MessageOwner::view);
    setCursor(CursorShape::notAllowed);
    EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{{"Text", "Caption", MessageOwner::view}}));
    EXPECT_EQ(cursors.shapes, std::vector<CursorShape>{CursorShape::notAllowed});
  }
  EXPECT_EQ(messageBoxService(), nullptr);
  EXPECT_EQ(cursorService(), nullptr);
  // Without a service the message goes to stderr as caption, colon, text. Capturing starts before
  // both calls, so the exact match also shows that setCursor printed nothing.
  testing::internal::CaptureStderr();
  showMessageBox("Cannot load Bitmap file", "holz.bmp", MessageOwner::none);
  setCursor(CursorShape::wait);  // no service: nothing happens
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "holz.bmp: Cannot load Bitmap file\n");
}

}  // namespace
