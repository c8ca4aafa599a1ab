#include "document/document.h"

#include <algorithm>

void CDocument::AddView(CView* view) {
  if (view && std::find(views_.begin(), views_.end(), view) == views_.end()) views_.push_back(view);
}

void CDocument::RemoveView(CView* view) {
  views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
}

void CDocument::UpdateAllViews(CView* sender, long hint) {
  // A view may detach itself or another view while it updates; work on a
  // copy and skip any view that has gone meanwhile.
  const std::vector<CView*> snapshot = views_;
  for (CView* view : snapshot) {
    if (view == sender) continue;
    if (std::find(views_.begin(), views_.end(), view) == views_.end()) continue;
    view->OnUpdate(sender, hint);
  }
}

void CDocument::Serialize(CArchive&) {}

bool CDocument::OnNewDocument() {
  SetModifiedFlag(false);
  return true;
}
