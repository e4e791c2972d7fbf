#pragma once

#include "actionmodel.h"

#include <QVariant>

namespace actions {

// What the undo commands of a motion editor call on redo and undo. The editor changes
// its model and refreshes its views; page and step are 0-based indexes.
class ActionEditTarget
{
public:
    virtual ~ActionEditTarget() = default;

    virtual void insertPage(int p_index, const ActionModel::ActionPage_t &p_page) = 0;
    virtual void removePage(int p_index) = 0;
    virtual void insertStep(int p_page, int p_step, const ActionModel::ActionStep_t &p_data) = 0;
    virtual void removeStep(int p_page, int p_step) = 0;
    virtual void setServeEnable(int p_page, int p_step, int p_serve, bool p_enabled) = 0;
    virtual void setAllServeValue(int p_page, int p_step, const ActionModel::ActionStep_t &p_data) = 0;
    virtual void stepMoveUp(int p_page, int p_step) = 0;
    virtual void stepMoveDown(int p_page, int p_step) = 0;
    virtual void updatePage(int p_page, const QVariant &p_value) = 0;
    virtual void updatePageProperties(int p_page, int p_property, const QVariant &p_value) = 0;
    virtual void setServeValue(int p_page, int p_step, const ActionModel::Serve_t &p_serve) = 0;
    virtual void updateStepProperties(int p_page, int p_step, int p_property, const QVariant &p_value) = 0;
};

}  // namespace actions
