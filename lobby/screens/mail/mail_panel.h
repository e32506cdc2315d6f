#pragma once

#include <memory>
#include <vector>

#include "lobby/screens/mail/mail_element.h"
#include "platform/tween/sequence.h"
#include "platform/ui/button.h"
#include "platform/ui/virtual_list.h"
#include "platform/ui/virtual_list_data_source.h"
#include "player/db/mail.h"
#include "ui/popup/base_ui.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Mail {

// The mailbox panel of the lobby: every mail of the player cache in its order, received ones
// included, or the empty-box notice. It redraws whenever a mail is received.
class MailPanel : public UI::BaseUI, public platform::IVirtualListDataSource {
public:
    void SetData();
    void RefreshView();
    // Bound to OnMailReceive: the mailbox and its badge again.
    void OnSeasonPassReceive();

    int GetNumberOfCells(platform::VirtualList& scroller) override;
    float GetCellViewSize(platform::VirtualList& scroller, int dataIndex) override;
    platform::VirtualListCell* GetCellView(platform::VirtualList& scroller, int dataIndex, int cellIndex) override;

    const std::vector<std::shared_ptr<Model::DB::Mail>>& Mails() const { return _mails; }
    platform::VirtualList* Scroller() const { return _scroller.Get(); }
    QvText* NonePanel() const { return _nonePanel.Get(); }

    const QARVO::EventDisp::EventHandlerList& Handlers() const override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_scroller", &MailPanel::_scroller, platform::Need::Required)
            .Reference("_mailElement", &MailPanel::_mailElement, platform::Need::Required)
            .Reference("_nonePanel", &MailPanel::_nonePanel, platform::Need::Required)
            .Reference("_closeButton", &MailPanel::_closeButton);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<Model::DB::Mail>> _mails;
    platform::Ref<platform::VirtualList> _scroller;
    platform::Ref<MailElement> _mailElement;
    platform::Ref<QvText> _nonePanel;
    // Hides the panel again.
    platform::Ref<platform::Button> _closeButton;
    float _cellSize = 0;
    platform::Sequence _sequence;
};

}  // namespace QARVO::Lobby::Mail
