/*
 * Ties the two mailbox components to their template names, so that templates naming them can
 * create them.
 */
#include "lobby/screens/mail/mail_component_types.h"

#include "lobby/screens/mail/mail_panel.h"
#include "platform/ui/templates/component_types.h"

namespace QARVO::Lobby::Mail {

void RegisterMailComponentTypes() {
    platform::ComponentTypes::Register<MailPanel>("MailPanel");
    platform::ComponentTypes::Register<MailElement>("MailElement");
}

}  // namespace QARVO::Lobby::Mail
