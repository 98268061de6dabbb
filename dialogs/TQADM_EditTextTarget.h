// Items whose text is not a plain property of their widget (the numeric edit) take a text given to
// TQADM_Item::SetTextInt through this interface.
#pragma once

class QString;

namespace qTQADM {
namespace internal {

class TQADM_EditTextTarget {
public:
    virtual ~TQADM_EditTextTarget() = default;
    // Shows the text as if typed and clears the field's modified flag.
    virtual void SetEditTextFromItem(const QString& text) = 0;
};

}  // namespace internal
}  // namespace qTQADM

namespace qTQADM {
namespace internal {

// Fields whose dialog handler notifies only after the user changed the text.
class TQADM_ModifiedFlag {
public:
    virtual ~TQADM_ModifiedFlag() = default;
    // Reads the field's modified flag and clears it.
    virtual bool TakeModified() = 0;
};

}  // namespace internal
}  // namespace qTQADM
