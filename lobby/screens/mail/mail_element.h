#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/locale/locale_arg.h"
#include "platform/ui/virtual_list_cell.h"
#include "player/db/mail.h"
#include "ui/rewards/reward_element_helper.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Mail {

// One mail of the mailbox: its title, its rewards and the receive button, which stays pressable
// only while the mail is not received.
class MailElement : public platform::VirtualListCell {
public:
    struct Title {
        std::string key;
        std::vector<LocaleArg> args;
    };
    // A title of a key, a dot and one argument splits there; any other title is a key on its own.
    static Title SplitTitle(const std::string& title);

    void SetData(std::shared_ptr<Model::DB::Mail> mail);
    void OnClick_ReceiveMail();
    void OnRemainTimeEnd();

    const std::shared_ptr<Model::DB::Mail>& Mail() const { return _mail; }
    UI::QvButton* ReceiveButton() const { return _receiveBt.Get(); }
    const QARVO::Common::UI::RewardElementHelper::Cells& RewardElements() const { return _rewardElements; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_title", &MailElement::_title, platform::Need::Required)
            .Reference("_receiveBt", &MailElement::_receiveBt, platform::Need::Required)
            .ReferenceList("_rewardElements", &MailElement::_rewardElements, platform::Need::Required);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Ref<QvText> _title;
    platform::Ref<UI::QvButton> _receiveBt;
    QARVO::Common::UI::RewardElementHelper::Cells _rewardElements;
    std::shared_ptr<Model::DB::Mail> _mail;
};

}  // namespace QARVO::Lobby::Mail
