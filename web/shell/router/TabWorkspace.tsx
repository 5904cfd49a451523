import type { KeyboardEvent } from 'react';

import { useWorkspaceStore } from '../../core/workspace/workspace-store';

import { TabContent } from './TabContent';
import type { PageRegistry } from './page-routes';

export interface TabWorkspaceProps {
  registry: PageRegistry;
}

function domId(kind: 'tab' | 'panel', id: string) {
  return `${kind}-${id.replace(/[^A-Za-z0-9_-]/g, '_')}`;
}

/** Left and Right walk the strip; Delete closes the focused tab. */
function onStripKeyDown(event: KeyboardEvent<HTMLDivElement>) {
  if (event.key !== 'ArrowLeft' && event.key !== 'ArrowRight') return;
  const tabs = Array.from(event.currentTarget.querySelectorAll<HTMLElement>('[role="tab"]'));
  const index = tabs.findIndex((tab) => tab === document.activeElement);
  if (index < 0) return;
  event.preventDefault();
  const step = event.key === 'ArrowRight' ? 1 : -1;
  tabs[(index + step + tabs.length) % tabs.length]?.focus();
}

/**
 * The tab strip over one mounted page per open tab. Hidden pages stay mounted, so their
 * state, data and timers live on while another tab is in front.
 */
export function TabWorkspace({ registry }: TabWorkspaceProps) {
  const openTabs = useWorkspaceStore((state) => state.openTabs);
  const activeTabId = useWorkspaceStore((state) => state.activeTabId);
  const setActiveTab = useWorkspaceStore((state) => state.setActiveTab);
  const closeTab = useWorkspaceStore((state) => state.closeTab);

  return (
    <>
      <div className="tab-bar" role="tablist" aria-label="Open pages" onKeyDown={onStripKeyDown}>
        {openTabs.map((tab) => {
          const active = tab.id === activeTabId;
          return (
            <div
              key={tab.id}
              className={active ? 'tab active' : 'tab'}
              role="presentation"
              onClick={() => setActiveTab(tab.id)}
            >
              <button
                type="button"
                role="tab"
                id={domId('tab', tab.id)}
                className="tab-label"
                title={tab.title}
                aria-selected={active}
                aria-controls={domId('panel', tab.id)}
                onKeyDown={(event) => {
                  if (event.key === 'Delete') closeTab(tab.id);
                }}
              >
                {tab.title}
              </button>
              <button
                type="button"
                className="tab-close"
                aria-label={`Close ${tab.title}`}
                title="Close"
                onClick={(event) => {
                  event.stopPropagation();
                  closeTab(tab.id);
                }}
              >
                ×
              </button>
            </div>
          );
        })}
      </div>
      <div className="workspace">
        {openTabs.map((tab) => (
          <div
            key={tab.id}
            id={domId('panel', tab.id)}
            role="tabpanel"
            aria-labelledby={domId('tab', tab.id)}
            className="tab-panel"
            hidden={tab.id !== activeTabId}
          >
            <TabContent id={tab.id} params={tab.params} registry={registry} />
          </div>
        ))}
      </div>
    </>
  );
}
