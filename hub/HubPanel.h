#pragma once

#include "platform/scene/Component.h"

class Bag;
class BD;
class Provider;

/// The base of the hub's panels: decides what becomes of the menus and the counters while one is open. A subclass calls
/// the base's ShowPanel and HidePanel first, and switches its own node. The template hub/panel binds the back key to
/// ButtonEscape.
class HubPanel : public Component {
public:
    enum class Action { Show, Hide };

    Action mainMenuActionAfterShow = Action::Hide;
    Action miniMenuActionAfterShow = Action::Hide;
    Action statsPanelActionAfterShow = Action::Show;
    Action mainMenuActionAfterHide = Action::Show;
    Action miniMenuActionAfterHide = Action::Show;
    Action statsPanelActionAfterHide = Action::Show;
    /// Closed with the panel, which the counters can do from above them.
    std::vector<Handle<Node>> popUps;

    virtual void ShowPanel();
    /// Brings the menus' dots up to date. Also called on a panel that is closed, whenever another one opens.
    virtual void HidePanel();
    virtual void ButtonEscape() {}

    DESCRIBE(HubPanel, FIELDS(mainMenuActionAfterShow, miniMenuActionAfterShow, statsPanelActionAfterShow),
             FIELDS(mainMenuActionAfterHide, miniMenuActionAfterHide, statsPanelActionAfterHide, popUps),
             METHODS(ShowPanel, HidePanel, ButtonEscape))

protected:
    HubPanel() = default;

    void TakeReferences();

    /// Empty until the panel is first shown or takes them itself.
    Handle<Provider> provider;
    Handle<Bag> bag;
    Handle<BD> bd;
};
