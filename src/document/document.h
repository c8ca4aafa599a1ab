#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

class CDocument;

// Anything that shows a document. Attach with CDocument::AddView; a view must
// be removed (or the document destroyed) before the view goes away.
class CView {
 public:
  virtual ~CView() = default;
  // hint 0: repaint everything; other numbers mean what the document says.
  virtual void OnUpdate(CView* sender, long hint) = 0;
};

// The stream a document is saved to or opened from. Exactly one of out/in is
// set: out while storing, in while loading.
class CArchive {
 public:
  explicit CArchive(std::ostream& out) : out_(&out) {}
  explicit CArchive(std::istream& in) : in_(&in) {}
  bool IsStoring() const { return out_ != nullptr; }
  bool IsLoading() const { return in_ != nullptr; }
  std::ostream& out() const { return *out_; }
  std::istream& in() const { return *in_; }

 private:
  std::ostream* out_ = nullptr;
  std::istream* in_ = nullptr;
};

// The document half of the document/view layer: owns the data, tells its
// views when it changes. Not copyable; views are not owned.
class CDocument {
 public:
  CDocument() = default;
  CDocument(const CDocument&) = delete;
  CDocument& operator=(const CDocument&) = delete;
  virtual ~CDocument() = default;

  // Each view once, in attach order; adding a view twice changes nothing.
  void AddView(CView* view);
  void RemoveView(CView* view);
  const std::vector<CView*>& views() const { return views_; }

  // Calls OnUpdate(sender, hint) on every attached view except the sender.
  // A view removed by an earlier view's OnUpdate is not called.
  void UpdateAllViews(CView* sender, long hint = 0);

  // Reads or writes the document's contents; the default does nothing.
  virtual void Serialize(CArchive& ar);
  // Called when the user asks for a new document; true when it may go on.
  virtual bool OnNewDocument();

  bool IsModified() const { return modified_; }
  void SetModifiedFlag(bool modified = true) { modified_ = modified; }
  // Empty while the document has never been saved or opened.
  const std::string& GetPathName() const { return pathName_; }
  void SetPathName(std::string path) { pathName_ = std::move(path); }

 private:
  std::vector<CView*> views_;
  bool modified_ = false;
  std::string pathName_;
};
