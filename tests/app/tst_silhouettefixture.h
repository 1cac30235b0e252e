#pragma once

#include "tests/app/tst_keyfixture.h"

#include "elements/z_silhouette.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"

// A chart turned into a silhouette by key 2, and its branches by keys.
struct SilhouetteFixture : KeyFixture {
    // A new chart, with an action when asked, converted by key 2.
    void convert(bool withAction = false)
    {
        newChart();
        if (withAction) {
            select(begin());
            key(Qt::Key_I);
            key(Qt::Key_6);
            key(Qt::Key_Escape);
        }
        select(begin());
        key(Qt::Key_2);
    }

    Z_SilhouetteUp* mainHead() const { return qobject_cast<Z_SilhouetteUp*>(at(1)); }
    // The k-th top node from the main head on (0 is the main head).
    Z_SilhouetteUp* head(int k) const
    {
        Z_SilhouetteUp* h = mainHead();
        for (int i = 0; i < k && h; ++i)
            h = h->sup_next.data();
        return h;
    }
    QList<Z_SilhouetteUp*> heads() const
    {
        QList<Z_SilhouetteUp*> all;
        for (Z_SilhouetteUp* h = mainHead(); h && !all.contains(h); h = h->sup_next.data())
            all << h;
        return all;
    }
    QStringList branchTags(int k) const
    {
        Z_SilhouetteUp* h = head(k);
        return lineTags(h ? h->vLine() : nullptr);
    }
    // The bottom nodes from the first one on, through sdn_next.
    QList<Z_ObjectVertical*> feet() const
    {
        QList<Z_ObjectVertical*> all;
        auto* foot = qobject_cast<Z_SilhouetteDown*>(chart->startVLine()->lastObjV());
        for (; foot && !all.contains(foot); foot = foot->sdn_next.data())
            all << foot;
        return all;
    }

    // Key 3 or E at the right dot of a top node, chosen in Insert mode.
    void insertAt(Z_SilhouetteUp* top, Qt::Key k)
    {
        select(top);
        key(Qt::Key_I);
        key(k);
        key(Qt::Key_Escape);
    }

    static void setName(Z_Object* icon, const QString& base, const QString& up = QString())
    {
        icon->text_icon()->upText()->setPlainText(up);
        icon->text_icon()->baseText()->setPlainText(base);
    }
};
