// SPDX-License-Identifier: GPL-3.0-or-later
#include "order_study_view.h"


namespace quenlithViews {

using integrator::ModelEquation;
using integrator::MethodType;

OrderStudyView orderStudyView(const ModelEquation &equation, double integrationTime)
{
    OrderStudyView view;
    view.study = integrator::studyOrder(equation, integrationTime);
    for (int method = 0; method < integrator::methodCount; ++method) {
        const auto type = static_cast<MethodType>(method);
        view.observedOrders[method] = integrator::observedOrder(view.study, type);
        view.readings[method] = integrator::readOrder(view.study, type, equation, integrationTime);
    }
    return view;
}

const char *orderVerdictName(integrator::OrderVerdict verdict)
{
    switch (verdict) {
    case integrator::OrderVerdict::Measured:
        return "measured";
    case integrator::OrderVerdict::ExactToRoundOff:
        return "exactToRoundOff";
    case integrator::OrderVerdict::NotConverging:
        return "notConverging";
    case integrator::OrderVerdict::AsLargeAsSolution:
        return "asLargeAsSolution";
    case integrator::OrderVerdict::NotYetAsymptotic:
        return "notYetAsymptotic";
    case integrator::OrderVerdict::NoOrder:
        return "noOrder";
    }
    return "";
}

} // namespace quenlithViews
